#pragma once

namespace huelink {

// One step of the guided tutorial: the move the hand acts out.
class DataTutorial {
public:
    DataTutorial(int blockI, int tileGroupI, bool isD);

    int blockIndex = 0;      // deck column of the block group to drag
    int tileGroupIndex = 0;  // 1: tile group of tile1 of the first link, 2: of tile2, 0: none
    bool isDeck = false;     // the move is a tap on the deck's box
};

}  // namespace huelink
