#include "Board/LineController.h"

void LineController::Start() {}

void LineController::Update() {}
