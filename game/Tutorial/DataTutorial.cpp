/*
 * Stores the three values describing one tutorial move, exactly as given.
 */
#include "Tutorial/DataTutorial.h"

namespace huelink {

DataTutorial::DataTutorial(const int blockI, const int tileGroupI, const bool isD)
    : blockIndex(blockI), tileGroupIndex(tileGroupI), isDeck(isD) {}

}  // namespace huelink
