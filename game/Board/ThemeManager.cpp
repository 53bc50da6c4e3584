#include "Board/ThemeManager.h"
#include "engine/content/FieldVisitor.h"

void ThemeManager::Awake() {}
void ThemeManager::Start() {}
