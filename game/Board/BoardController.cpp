#include "Board/BoardController.h"
#include "engine/content/FieldVisitor.h"

void BoardController::Awake() {}
void BoardController::Start() {}
