#pragma once

#include "engine/scene/Component.h"

namespace huelink {

class BlockGroupController;
class SpawnerController;
class StepController;
class StepIndicatorManager;

// The board of the level: loads the layout of each step under its object,
// slides steps in and out, and asks for the win after the last step.
class BoardController : public hl::Component {
public:
    void Awake() override;
    void Start() override;

    // The level start: loads step 0.
    void OnStart();
    // Loads, places and shows the layout of the current step.
    void LoadStep();
    // No link group left on the board (one being removed does not count).
    bool IsComplete() const;
    // The next step, or the win after the last. Acts once per step.
    void NextStepIndex();
    int GetStepIndex() const { return _stepIndex; }
    void SetBlockGroupSelected(hl::Ref<BlockGroupController> blockGroupController);
    hl::Ref<BlockGroupController> GetBlockGroupController() const { return _blockGroupSelected; }

    // The layout folder of the stored level, from the design table.
    static int GetBoardFolder(int loopLevel, int storedLevel);
    // "Prefabs/Levels/{folder}/Step{index}".
    static std::string GetStepPath(int folder, int stepIndex);

private:
    hl::Ref<StepController> _currentStepController;
    hl::Ref<StepIndicatorManager> _stepIndicatorManager;
    hl::Ref<BlockGroupController> _blockGroupSelected;
    hl::Ref<SpawnerController> _spawnerController;
    int _stepIndex = 0;
    bool _isStepFinished = false;  // the current step's end has been handled
};

}  // namespace huelink
