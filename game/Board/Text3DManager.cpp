#include "Board/Text3DManager.h"
#include "engine/content/FieldVisitor.h"

void Text3DManager::Start() {}
