#include "Tutorial/TutorialManager.h"

void TutorialManager::OnStart() {}

void TutorialManager::LoadStep() {}
