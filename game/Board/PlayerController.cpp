/*
 * Defines an empty Start, so the component runs nothing.
 */
#include "Board/PlayerController.h"

namespace huelink {

void PlayerController::Start() {}

}  // namespace huelink
