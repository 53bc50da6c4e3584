#include "Board/BoardController.h"

#include <string>

#include "Board/LinkGroupController.h"
#include "Board/SpawnerController.h"
#include "Board/StepController.h"
#include "Board/StepIndicatorManager.h"
#include "Global/DataState.h"
#include "Global/GameManager.h"
#include "Global/GlobalBonusDatabase.h"
#include "Global/LevelDatabase.h"
#include "Utils/LevelDesignTable.h"
#include "Utils/LevelHandlers.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/scene/Scene.h"

namespace huelink {

namespace {
constexpr float kWinDuration = 0.5f;

void GiveFirstBonus(const GlobalBonusType type) {
    if (GlobalBonusDatabase::GetGlobalBonus(type) == -1) {
        GlobalBonusDatabase::SetGlobalBonus(type, 1);
    }
}
}  // namespace

void BoardController::Awake() {
    _stepIndicatorManager = GetScene().FindObjectOfType<StepIndicatorManager>();
    _spawnerController = GetScene().FindObjectOfType<SpawnerController>();
}

void BoardController::Start() {
    GiveFirstBonus(GlobalBonusType::ROTATE);
    GiveFirstBonus(GlobalBonusType::CLEAR);
}

void BoardController::OnStart() { LoadStep(); }

int BoardController::GetBoardFolder(const int loopLevel, const int storedLevel) {
    // The design table keeps each variant's folder: the first pass of loop levels 1 to 9 in
    // folders 1 to 9, their later passes 15 further on, the other loop levels in their own.
    const LevelDesign* design = LevelDesignTable::ForLevel(storedLevel, loopLevel);
    return design != nullptr ? design->layoutFolder : loopLevel;
}

std::string BoardController::GetStepPath(const int folder, const int stepIndex) {
    return "Prefabs/Levels/" + std::to_string(folder) + "/Step" + std::to_string(stepIndex);
}

void BoardController::LoadStep() {
    const int loopLevel = DataState::GetCurrentLoopLevel();
    const int folder = GetBoardFolder(loopLevel, LevelDatabase::GetCurrentLevel());
    // Read for this copy only: a long game plays through dozens of layouts.
    const std::shared_ptr<hl::Template> layout = hl::Resources::ReadTemplateOnce(GetStepPath(folder, _stepIndex));
    const hl::Ref<hl::GameObject> step = hl::Instantiate(*layout, &GetTransform(), false);
    _currentStepController = step->GetComponent<StepController>();
    _isStepFinished = false;
    if (_currentStepController) {
        _currentStepController->Show();
    }
}

bool BoardController::IsComplete() const { return !GetComponentInChildren<LinkGroupController>(); }

void BoardController::NextStepIndex() {
    // Every link group removed in the frame that empties a step calls here;
    // the step moves on once.
    if (_isStepFinished) {
        return;
    }
    _isStepFinished = true;
    ++_stepIndex;
    const std::shared_ptr<DataLevel> level = LevelHandlers::GetDataLevel();
    const int stepCount = level->dataSteps ? static_cast<int>(level->dataSteps->size()) : 0;
    if (_stepIndex >= stepCount) {
        const hl::Ref<GameManager> gameManager = GetScene().FindObjectOfType<GameManager>();
        if (gameManager) {
            gameManager->Win(kWinDuration);
        }
        return;
    }
    if (_stepIndicatorManager) {
        _stepIndicatorManager->Validate(_stepIndex);
    }
    if (_currentStepController) {
        _currentStepController->Hide();
    }
    LoadStep();
}

void BoardController::SetBlockGroupSelected(hl::Ref<BlockGroupController> blockGroupController) {
    _blockGroupSelected = std::move(blockGroupController);
}

}  // namespace huelink
