/*
 * Declares the component that shows a level's steps as a row of elements and lights them by index;
 * Awake has to run before Start, which instantiates the template that Awake loads.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace hl {
class Template;
}

namespace huelink {

class GameManager;
class StepIndicatorElement;

// One on-screen element per step of the level; lights the reached steps.
class StepIndicatorManager : public hl::Component {
public:
    hl::Ref<hl::GameObject> stepIndicatorContainer;  // a UI rectangle

    void Awake() override;
    void Start() override;
    void CreateStepIndicatorUI();
    // Lights one element; an index that no element carries is ignored.
    void Validate(int stepIndex);
    const std::vector<hl::Ref<StepIndicatorElement>>& GetElements() const { return _stepIndicatorElements; }

    void Fields(hl::FieldVisitor& visitor) override;

private:
    void SetContainerWidth(float width);

    hl::Ref<GameManager> _gameManager;
    hl::Ref<hl::GameObject> _lineIndicatorPrefab;
    std::shared_ptr<hl::Template> _stepIndicatorElementPrefab;
    // Rebuilt by Start; instances that could not be made are left out.
    std::vector<hl::Ref<StepIndicatorElement>> _stepIndicatorElements;
};

}  // namespace huelink
