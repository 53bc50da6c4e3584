#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace includecheck {

// One #include line of a source file, with the file of the tree it names.
struct Include {
    std::string file;  // the including file, from the root: "bot/Autoplay.cpp"
    int line = 0;
    std::string written;  // the name between the quotes or the angle brackets
    bool quoted = true;
    std::string target;  // the included file from the root; empty when it is none of the tree's
};

struct Tree {
    std::vector<std::string> files;  // every .h and .cpp file, from the root, sorted
    std::vector<Include> includes;
};

// Reads every .h and .cpp file of the folders the build reads (the top
// folders with a CMakeLists.txt) and finds the file each include names, as
// the compiler would: a quoted name beside the including file first; then
// from the root and from game/ (the game's include folder); then, for the
// include folders a tool or test target adds, the file that ends in the
// name, under the including file's own top folder first. An angle-bracket
// name is looked for from the root and from game/ only; elsewhere it is the
// system's.
Tree ScanTree(const std::filesystem::path& root);

}  // namespace includecheck
