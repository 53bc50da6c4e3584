#pragma once

#include <glm/vec3.hpp>

#include "engine/anim/TweenHandle.h"
#include "engine/scene/Component.h"

namespace hl {
class Text;
class Transform;
}  // namespace hl

namespace huelink {

class TutorialStep;

// A tutorial of step templates "Prefabs/Tutorial/{level}/Step{n}": each step
// shows its message and pulses the hand at its start position. Acts only
// when LoadTutorialStep is called.
class TutorialController : public hl::Component {
public:
    hl::Ref<hl::GameObject> hand;
    hl::Ref<hl::GameObject> containerMessage;

    void Awake() override;

    void OnStart() {}
    // The next step, or the end of this tutorial when there is none.
    void LoadTutorialStep();
    void SetMove(const glm::vec3& startTarget, const glm::vec3& endTarget);
    void SetStepIndex(int stepI) { _stepIndex = stepI; }
    int GetStepIndex() const { return _stepIndex; }

    hl::Ref<TutorialStep> GetTutorialStep() const { return _tutorialStep; }

    void Fields(hl::FieldVisitor& visitor) override;

private:
    hl::TweenHandle _moveSequence;
    hl::Ref<TutorialStep> _tutorialStep;
    hl::Ref<hl::Text> _tutorialMessage;
    int _stepIndex = 0;
};

}  // namespace huelink
