#include "Board/PlayerController.h"

void PlayerController::Start() {}
