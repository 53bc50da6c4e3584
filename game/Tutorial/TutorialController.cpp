/*
 * Runs a tutorial from step templates, one for each call of LoadTutorialStep. A call destroys the
 * shown step, raises the index and looks for the file of the current level and that index. When it
 * is there, the message goes to the text found in Awake and the start position to SetMove, which
 * restarts the pulse; otherwise the hand is destroyed and the message container switched off.
 */
#include "Tutorial/TutorialController.h"

#include <filesystem>
#include <memory>
#include <string>

#include "Global/LevelDatabase.h"
#include "Tutorial/TutorialStep.h"
#include "engine/anim/TransformAnimations.h"
#include "engine/content/ContentError.h"
#include "engine/content/FieldVisitor.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"

namespace huelink {

namespace {
constexpr float kPulseScale = 0.8f;
constexpr float kPulseDuration = 0.25f;

std::string StepPath(const int level, const int step) {
    return "Prefabs/Tutorial/" + std::to_string(level) + "/Step" + std::to_string(step);
}
}  // namespace

void TutorialController::Awake() {
    if (containerMessage) {
        _tutorialMessage = containerMessage->GetComponentInChildren<hl::Text>(true);
    }
}

void TutorialController::LoadTutorialStep() {
    if (_tutorialStep) {
        GetScene().Destroy(_tutorialStep->GetGameObject());
    }
    _tutorialStep = hl::Ref<TutorialStep>();
    // Raised before the path is built: from the initial 0 the first call looks for Step1, and
    // after SetStepIndex(2) the next one looks for Step3.
    ++_stepIndex;
    const std::string path = StepPath(LevelDatabase::GetCurrentLevel(), _stepIndex);
    // A missing file ends the tutorial; a broken one is reported by the loader.
    if (!std::filesystem::exists(hl::Resources::Resolve(path, ".json"))) {
        _moveSequence.Kill();
        if (hand) {
            GetScene().Destroy(*hand);
        }
        if (containerMessage) {
            containerMessage->SetActive(false);
        }
        return;
    }
    const std::shared_ptr<hl::Template> stepTemplate = hl::Resources::LoadTemplate(path);
    // Checked on the template, before instantiating, so that a file without the component leaves
    // no stray object in the scene.
    if (!stepTemplate->GetRoot().GetComponent<TutorialStep>()) {
        throw hl::ContentError(path + ".json: the root carries no TutorialStep");
    }
    _tutorialStep = hl::Instantiate<TutorialStep>(*stepTemplate);
    if (_tutorialMessage) {
        _tutorialMessage->text = _tutorialStep->message;
    }
    SetMove(_tutorialStep->startPosition, _tutorialStep->endPosition);
}

void TutorialController::SetMove(const glm::vec3& startTarget, const glm::vec3& endTarget) {
    (void)endTarget;
    // The old loop has no end of its own: left running, it would scale the same hand as the new
    // one.
    _moveSequence.Kill();
    _moveSequence = hl::TweenHandle();
    if (!hand) {
        return;
    }
    hl::Transform& transform = hand->GetTransform();
    transform.SetLocalPosition(startTarget);
    _moveSequence = hl::Tweens::NewSequence()
                        .Append(hl::Scale(transform, kPulseScale, kPulseDuration))
                        .Append(hl::Scale(transform, 1.0f, kPulseDuration))
                        .SetLoops(-1, hl::LoopType::Restart)
                        .SetTarget(hand->Watch());
}

void TutorialController::Fields(hl::FieldVisitor& visitor) {
    visitor.Field("hand", hand);
    visitor.Field("containerMessage", containerMessage);
}

}  // namespace huelink
