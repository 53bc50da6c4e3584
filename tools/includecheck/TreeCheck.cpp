/*
 * Turns a scanned tree into two graphs and a list of faults, then prints them. CheckTree enters
 * the files first, so that a layer or engine folder without outgoing includes still has a node,
 * then judges each include and adds its edges. The loop search runs last because it needs the
 * complete engine folder graph. RunIncludeCheck wraps this for the command line and derives the
 * exit code from the fault list.
 */
#include "TreeCheck.h"

#include "Layers.h"

namespace includecheck {

namespace {

// The engine folder of a file ("scene" for engine/scene/Scene.cpp); empty outside the engine.
std::string EngineFolder(const std::string& file) {
    const std::string prefix = "engine/";
    // Searching past the prefix finds the slash that ends the folder name. A file directly in
    // engine/, such as "engine/A.h", has no such slash and gets no folder.
    const std::size_t end = file.find('/', prefix.size());
    if (file.compare(0, prefix.size(), prefix) != 0 || end == std::string::npos) {
        return {};
    }
    return file.substr(prefix.size(), end - prefix.size());
}

// One folder path of a loop through `start`, or empty.
std::vector<std::string> LoopThrough(const Graph& graph, const std::string& start) {
    // Depth-first search without recursion: stack[i] holds the neighbours of path[i] still to be
    // tried, so the two grow and shrink together. The start must be a key of the graph, since at()
    // throws otherwise.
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
        // Tested before the seen set, because coming back to the start is the very thing searched
        // for. The path then names it at both ends: "a b a".
        if (next == start) {
            path.push_back(start);
            return path;
        }
        // A folder seen before is either on the current path or was already searched without
        // reaching the start, so entering it again cannot help and could go round forever.
        if (!seen.insert(next).second || graph.find(next) == graph.end()) {
            continue;
        }
        path.push_back(next);
        stack.emplace_back(graph.at(next).begin(), graph.at(next).end());
    }
    return {};
}

void CheckInclude(const Include& include, Report& report) {
    const std::string where = include.file + ":" + std::to_string(include.line) + ": " + include.written;
    if (include.target.empty()) {
        // An angle-bracket name without a target belongs to the system and is no fault.
        if (include.quoted) {
            report.faults.push_back(where + ": no file of the tree");
        }
        return;
    }
    const Layer* from = LayerOf(include.file);
    const Layer* to = LayerOf(include.target);
    if (from == nullptr || to == nullptr) {
        return;  // reported once for the file
    }
    // Edges within one layer are left out of the graph. Forbidden edges are entered too, so the
    // printed graph shows what the files do, not what they may do.
    if (from != to) {
        report.layers[from->name].insert(to->name);
    }
    if (!MayInclude(*from, *to)) {
        // The resolved path is added only when it differs from the written name, as for a header
        // found beside the including file.
        const std::string found = include.target == include.written ? "" : " (" + include.target + ")";
        report.faults.push_back(where + found + ": " + from->name + " may not include " + to->name);
    }
    const std::string fromFolder = EngineFolder(include.file);
    const std::string toFolder = EngineFolder(include.target);
    // Leaving out a folder's includes of itself means that a loop found later spans at least two
    // folders.
    if (!fromFolder.empty() && !toFolder.empty() && fromFolder != toFolder) {
        report.engineFolders[fromFolder].insert(toFolder);
    }
}

void CheckEngineLoops(Report& report) {
    std::set<std::string> reported;
    for (const auto& [folder, targets] : report.engineFolders) {
        // Folders named in a reported loop are skipped as starting points, so a -> b -> a gives
        // one fault and not a second one from b.
        if (reported.count(folder) != 0) {
            continue;
        }
        const std::vector<std::string> loop = LoopThrough(report.engineFolders, folder);
        if (loop.empty()) {
            continue;
        }
        std::string steps;
        for (const std::string& step : loop) {
            steps += " " + step;
            reported.insert(step);
        }
        report.faults.push_back("engine folders include each other in a loop:" + steps);
    }
}

void PrintGraph(const std::string& title, const Graph& graph, std::ostream& out) {
    out << title << ":\n";
    for (const auto& [from, targets] : graph) {
        out << "  " << from << " ->";
        for (const std::string& target : targets) {
            out << ' ' << target;
        }
        out << '\n';
    }
}

}  // namespace

Report CheckTree(const Tree& tree) {
    Report report;
    std::set<std::string> homeless;
    for (const std::string& file : tree.files) {
        const Layer* layer = LayerOf(file);
        if (layer != nullptr) {
            // The lookup alone creates the node, with an empty set when nothing is included.
            report.layers[layer->name];
        } else if (homeless.insert(file.substr(0, file.find('/'))).second) {
            // Only the first file of each top folder is reported, so a new folder without a layer
            // gives one fault instead of one per file.
            report.faults.push_back(file + ": the folder " + file.substr(0, file.find('/')) + " is in no layer");
        }
        const std::string folder = EngineFolder(file);
        if (!folder.empty()) {
            report.engineFolders[folder];
        }
    }
    for (const Include& include : tree.includes) {
        CheckInclude(include, report);
    }
    CheckEngineLoops(report);
    return report;
}

int RunIncludeCheck(const std::filesystem::path& root, std::ostream& out, std::ostream& err) {
    const Report report = CheckTree(ScanTree(root));
    PrintGraph("layers", report.layers, out);
    PrintGraph("engine folders", report.engineFolders, out);
    for (const std::string& fault : report.faults) {
        err << "includecheck: " << fault << '\n';
    }
    return report.faults.empty() ? 0 : 1;
}

}  // namespace includecheck
