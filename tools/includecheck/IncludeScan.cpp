/*
 * Lists the source files of the tree first and only then reads their include lines, because an
 * include is resolved purely against that list and not against the disk. ScanTree drives both
 * passes; ReadIncludeLine picks the name out of one line of text, and a Resolver built over the
 * finished list turns the name into a path from the root. Paths are kept in generic form with
 * forward slashes, so plain string comparison is enough to match them.
 */
#include "IncludeScan.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <set>

namespace fs = std::filesystem;

namespace includecheck {

namespace {

struct IncludeLine {
    std::string name;
    bool quoted = true;
};

// The name of an `#include "..."` or `#include <...>` line, if the line is one.
std::optional<IncludeLine> ReadIncludeLine(const std::string& line) {
    std::size_t at = line.find_first_not_of(" \t");
    if (at == std::string::npos || line[at] != '#') {
        return std::nullopt;
    }
    // Blanks are allowed on both sides of the hash, so "  #  include" is read as well.
    at = line.find_first_not_of(" \t", at + 1);
    if (at == std::string::npos || line.compare(at, 7, "include") != 0) {
        return std::nullopt;
    }
    at = line.find_first_not_of(" \t", at + 7);
    if (at == std::string::npos || (line[at] != '"' && line[at] != '<')) {
        return std::nullopt;
    }
    const bool quoted = line[at] == '"';
    const std::size_t end = line.find(quoted ? '"' : '>', at + 1);
    // An unclosed name and an empty one ("") both count as no include.
    if (end == std::string::npos || end == at + 1) {
        return std::nullopt;
    }
    return IncludeLine{line.substr(at + 1, end - at - 1), quoted};
}

std::string TopFolder(const std::string& file) { return file.substr(0, file.find('/')); }

bool IsSource(const fs::path& path) { return path.extension() == ".h" || path.extension() == ".cpp"; }

class Resolver {
public:
    explicit Resolver(const std::vector<std::string>& files) : _files(files.begin(), files.end()) {}

    // The file of the tree that `name`, included from `from`, names; empty when none.
    std::string Resolve(const std::string& from, const std::string& name, const bool quoted) const {
        if (quoted) {
            // Normalising folds the dots away by text alone: "../b/Y.h" included from
            // "tools/a/X.cpp" becomes "tools/b/Y.h", the form the file list uses.
            std::string beside = (fs::path(from).parent_path() / name).lexically_normal().generic_string();
            if (Has(beside)) {
                return beside;
            }
        }
        // The empty base is the root itself and comes first, so a file there wins over one of the
        // same name under game/.
        for (const std::string& base : {std::string(), std::string("game/")}) {
            std::string path = fs::path(base + name).lexically_normal().generic_string();
            if (Has(path)) {
                return path;
            }
        }
        if (!quoted) {
            return {};
        }
        // A target's own include folders: a file that ends in the name.
        const std::string tail = "/" + fs::path(name).lexically_normal().generic_string();
        std::string elsewhere;
        for (const std::string& file : _files) {
            // The size test keeps the subtraction from wrapping below zero. The tail starts with a
            // slash, so "Board.h" matches "tools/x/Board.h" but not "tools/x/MyBoard.h".
            if (file.size() <= tail.size() || file.compare(file.size() - tail.size(), tail.size(), tail) != 0) {
                continue;
            }
            if (TopFolder(file) == TopFolder(from)) {
                return file;
            }
            // The set is sorted, so the fallback is the first match in path order, the same on
            // every run.
            if (elsewhere.empty()) {
                elsewhere = file;
            }
        }
        return elsewhere;
    }

private:
    bool Has(const std::string& path) const { return path.rfind("../", 0) != 0 && _files.count(path) != 0; }

    std::set<std::string> _files;
};

}  // namespace

Tree ScanTree(const fs::path& root) {
    Tree tree;
    for (const fs::directory_entry& top : fs::directory_iterator(root)) {
        if (!top.is_directory() || top.path().filename().string().front() == '.' ||
            !fs::is_regular_file(top.path() / "CMakeLists.txt")) {
            continue;
        }
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(top.path())) {
            if (entry.is_regular_file() && IsSource(entry.path())) {
                tree.files.push_back(fs::relative(entry.path(), root).generic_string());
            }
        }
    }
    // Directory iteration has no fixed order; sorting makes the order of includes, and of whatever
    // is reported from them, repeatable.
    std::sort(tree.files.begin(), tree.files.end());

    const Resolver resolver(tree.files);
    for (const std::string& file : tree.files) {
        std::ifstream in(root / file);
        std::string text;
        for (int number = 1; std::getline(in, text); ++number) {
            const std::optional<IncludeLine> line = ReadIncludeLine(text);
            if (line) {
                tree.includes.push_back(
                    {file, number, line->name, line->quoted, resolver.Resolve(file, line->name, line->quoted)});
            }
        }
    }
    return tree;
}

}  // namespace includecheck
