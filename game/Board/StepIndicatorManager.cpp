/*
 * Builds a row of indicator elements, one per step of the current level, and lights them one at a
 * time by index. Awake finds the game manager and loads the template; Start then builds the row
 * and lights element 0. Later calls to Validate light further elements, and those lit before stay
 * lit.
 */
#include "Board/StepIndicatorManager.h"

#include "Board/StepIndicatorElement.h"
#include "Global/GameManager.h"
#include "engine/content/FieldVisitor.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"

namespace huelink {

namespace {
constexpr char kElementPath[] = "Prefabs/UI/StepIndicator/stepIndicatorElement";
constexpr float kElementWidth = 45.0f;
}  // namespace

void StepIndicatorManager::Awake() {
    _gameManager = GetScene().FindObjectOfType<GameManager>();
    _stepIndicatorElementPrefab = hl::Resources::LoadTemplate(kElementPath);
}

void StepIndicatorManager::Start() {
    _stepIndicatorElements.clear();
    CreateStepIndicatorUI();
}

void StepIndicatorManager::CreateStepIndicatorUI() {
    // Stays 0 without a game manager, a level or its step list; the row is then empty.
    int stepCount = 0;
    if (_gameManager) {
        const std::shared_ptr<DataLevel> level = _gameManager->GetDataLevel();
        if (level && level->dataSteps) {
            stepCount = static_cast<int>(level->dataSteps->size());
        }
    }
    hl::Transform* parent = stepIndicatorContainer ? &stepIndicatorContainer->GetTransform() : nullptr;
    if (parent != nullptr) {
        // One element's width is added to the row: 3 steps give 3 * 45 + 45 = 180.
        SetContainerWidth(static_cast<float>(stepCount) * kElementWidth + kElementWidth);
    }
    for (int i = 0; i < stepCount; ++i) {
        const hl::Ref<StepIndicatorElement> element =
            hl::Instantiate<StepIndicatorElement>(*_stepIndicatorElementPrefab, parent, false);
        if (element) {
            element->index = i;
            _stepIndicatorElements.push_back(element);
        }
    }
    // The first step counts as reached from the start; on an empty row this finds no element and
    // does nothing.
    Validate(0);
}

// Lights just the element with this index, not those before it, so a caller that skips a step
// leaves that step unlit. An unknown index changes nothing.
void StepIndicatorManager::Validate(const int stepIndex) {
    for (const hl::Ref<StepIndicatorElement>& element : _stepIndicatorElements) {
        if (element && element->index == stepIndex) {
            element->Validate();
            return;
        }
    }
}

void StepIndicatorManager::SetContainerWidth(const float width) {
    const hl::Ref<hl::RectTransform> rect = stepIndicatorContainer->GetComponent<hl::RectTransform>();
    if (rect) {
        rect->SetSizeWithCurrentAnchors(0, width);
    }
}

void StepIndicatorManager::Fields(hl::FieldVisitor& v) { v.Field("stepIndicatorContainer", stepIndicatorContainer); }

}  // namespace huelink
