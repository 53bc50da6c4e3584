#pragma once

// One step of the guided tutorial: the block group of a deck column onto a
// tile group, or a tap on the deck's box.
class DataTutorial {
public:
    DataTutorial(const int blockI, const int tileGroupI, const bool isD)
        : blockIndex(blockI), tileGroupIndex(tileGroupI), isDeck(isD) {}

    int blockIndex;      // deck column 0..2
    int tileGroupIndex;  // 1: the group of the first link's tile1; 2: of its tile2; 0: none
    bool isDeck;         // the move is a tap on the box
};
