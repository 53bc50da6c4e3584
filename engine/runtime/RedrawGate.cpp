/*
 * Stores a copy of the shown frame for Due to compare.
 */
#include "engine/runtime/RedrawGate.h"

namespace hl {

void RedrawGate::Shown(const RenderList& frame) {
    _onScreen = frame;
    _shown = true;
}

}  // namespace hl
