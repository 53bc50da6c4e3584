#include "UI/EndGameButtonController.h"

void EndGameButtonController::Show() {}

void EndGameButtonController::Hide() {}
