// Reads the #include lines of the whole tree and fails when a file includes
// across the layers the wrong way (app over bot over game over engine, the
// engine's backend only under the programs, the tools over the game and the
// engine), names no file of the tree, or when the engine's folders include
// each other in a loop.
//
//   includecheck SOURCE_DIR      prints the layer and engine folder graphs, exits 1 on a fault
#include <filesystem>
#include <iostream>

#include "TreeCheck.h"

int main(int argc, char** argv) {
    if (argc != 2 || !std::filesystem::is_directory(argv[1])) {
        std::cerr << "usage: includecheck SOURCE_DIR\n";
        return 2;
    }
    return includecheck::RunIncludeCheck(std::filesystem::canonical(argv[1]), std::cout, std::cerr);
}
