#include "Board/StepIndicatorManager.h"
#include "engine/content/FieldVisitor.h"

void StepIndicatorManager::Awake() {}
void StepIndicatorManager::Start() {}

void StepIndicatorManager::Fields(hl::FieldVisitor& v) {
    v.Field("stepIndicatorContainer", stepIndicatorContainer);
}
