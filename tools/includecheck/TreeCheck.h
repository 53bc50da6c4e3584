#pragma once

#include <filesystem>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "IncludeScan.h"

namespace includecheck {

using Graph = std::map<std::string, std::set<std::string>>;

struct Report {
    Graph layers;                     // layer -> the other layers its files include
    Graph engineFolders;              // engine folder -> the other engine folders its files include
    std::vector<std::string> faults;  // one line each, naming the file and the line
};

// Every include that names no file of the tree or crosses the layers the
// wrong way, every file in no layer, and every loop among the engine's folders.
Report CheckTree(const Tree& tree);

// The tool: prints both graphs to `out` and each fault to `err`; 0 when
// there is none, else 1.
int RunIncludeCheck(const std::filesystem::path& root, std::ostream& out, std::ostream& err);

}  // namespace includecheck
