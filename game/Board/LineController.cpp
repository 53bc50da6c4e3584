/*
 * Both overrides are empty, so the component does nothing.
 */
#include "Board/LineController.h"

namespace huelink {

void LineController::Start() {}

void LineController::Update() {}

}  // namespace huelink
