// Reads the #include lines of the engine's sources and fails when its folders depend on each
// other in a loop, or when an engine file includes anything outside the engine and the system.
//
//   includecheck ENGINE_DIR      prints the folder graph, exits 1 on a loop or a foreign include
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Graph = std::map<std::string, std::set<std::string>>;

struct Scan {
    Graph graph;
    std::vector<std::string> foreign;  // "file:line: include"
};

// The engine folder a source file lies in ("scene" for engine/scene/Scene.cpp).
std::string FolderOf(const fs::path& root, const fs::path& file) {
    const fs::path relative = fs::relative(file, root);
    return relative.begin() == relative.end() ? std::string{} : relative.begin()->string();
}

// The quoted name of an `#include "..."` line, if the line is one.
std::optional<std::string> QuotedInclude(const std::string& line) {
    std::size_t at = line.find_first_not_of(" \t");
    if (at == std::string::npos || line[at] != '#') {
        return std::nullopt;
    }
    at = line.find_first_not_of(" \t", at + 1);
    if (at == std::string::npos || line.compare(at, 7, "include") != 0) {
        return std::nullopt;
    }
    at = line.find_first_not_of(" \t", at + 7);
    if (at == std::string::npos || line[at] != '"') {
        return std::nullopt;
    }
    const std::size_t end = line.find('"', at + 1);
    if (end == std::string::npos || end == at + 1) {
        return std::nullopt;
    }
    return line.substr(at + 1, end - at - 1);
}

Scan ReadIncludes(const fs::path& root) {
    Scan scan;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) {
            continue;
        }
        const std::string from = FolderOf(root, entry.path());
        scan.graph[from];
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            const std::optional<std::string> included = QuotedInclude(line);
            if (!included) {
                continue;
            }
            const std::string& target = *included;
            if (target.rfind("engine/", 0) != 0) {
                scan.foreign.push_back(fs::relative(entry.path(), root.parent_path()).string() + ":" +
                                       std::to_string(number) + ": " + target);
                continue;
            }
            const std::string rest = target.substr(7);
            const std::string to = rest.substr(0, rest.find('/'));
            if (to != from && rest.find('/') != std::string::npos) {
                scan.graph[from].insert(to);
            }
        }
    }
    return scan;
}

// One folder path of a loop through `start`, or empty.
std::vector<std::string> LoopThrough(const Graph& graph, const std::string& start) {
    std::vector<std::string> path{start};
    std::set<std::string> seen;
    std::vector<std::vector<std::string>> stack{{graph.at(start).begin(), graph.at(start).end()}};
    while (!stack.empty()) {
        if (stack.back().empty()) {
            stack.pop_back();
            path.pop_back();
            continue;
        }
        const std::string next = stack.back().back();
        stack.back().pop_back();
        if (next == start) {
            path.push_back(start);
            return path;
        }
        if (!seen.insert(next).second || graph.find(next) == graph.end()) {
            continue;
        }
        path.push_back(next);
        stack.emplace_back(graph.at(next).begin(), graph.at(next).end());
    }
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 || !fs::is_directory(argv[1])) {
        std::cerr << "usage: includecheck ENGINE_DIR\n";
        return 2;
    }
    const fs::path root = fs::canonical(argv[1]);
    const Scan scan = ReadIncludes(root);
    int faults = 0;
    for (const auto& [folder, targets] : scan.graph) {
        std::cout << folder << " ->";
        for (const std::string& target : targets) {
            std::cout << ' ' << target;
        }
        std::cout << '\n';
    }
    std::set<std::string> reported;
    for (const auto& [folder, targets] : scan.graph) {
        if (reported.count(folder) != 0) {
            continue;
        }
        const std::vector<std::string> loop = LoopThrough(scan.graph, folder);
        if (loop.empty()) {
            continue;
        }
        std::cerr << "includecheck: engine folders include each other in a loop:";
        for (const std::string& step : loop) {
            std::cerr << ' ' << step;
            reported.insert(step);
        }
        std::cerr << '\n';
        ++faults;
    }
    for (const std::string& include : scan.foreign) {
        std::cerr << "includecheck: " << include << " is not an engine header\n";
        ++faults;
    }
    return faults == 0 ? 0 : 1;
}
