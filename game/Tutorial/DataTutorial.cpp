#include "Tutorial/DataTutorial.h"

DataTutorial::DataTutorial(const int blockI, const int tileGroupI, const bool isD)
    : blockIndex(blockI), tileGroupIndex(tileGroupI), isDeck(isD) {}
