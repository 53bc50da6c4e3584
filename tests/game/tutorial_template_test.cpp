#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Global/LevelDatabase.h"
#include "Tutorial/PopupTutorialMessage.h"
#include "Tutorial/TutorialController.h"
#include "Tutorial/TutorialMessageController.h"
#include "Tutorial/TutorialStep.h"
#include "engine/content/ContentLoader.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scene_fixture.h"

using namespace huelink;

namespace {

// A canvas with the controller's hand and message label and a tutorial
// message; the step templates are those of tests/game/data/tutorial (level 1:
// Step1 with a message, Step2 without).
constexpr char kScene[] = R"({ "objects": [ {
  "name": "Canvas", "components": [ { "type": "Canvas" } ],
  "children": [
    { "name": "Hand", "id": "hand", "components": [ { "type": "RectTransform" } ] },
    { "name": "Container", "id": "container", "components": [ { "type": "RectTransform" } ],
      "children": [ { "name": "Label", "components": [ { "type": "RectTransform" },
                                                      { "type": "Text", "fields": { "text": "old" } } ] } ] },
    { "name": "Tutorial", "components": [ { "type": "TutorialController",
                                            "fields": { "hand": "hand", "containerMessage": "container" } } ] },
    { "name": "Message", "id": "message", "components": [ { "type": "RectTransform" },
                                                          { "type": "TutorialMessageController" } ] },
    { "name": "Popup", "components": [ { "type": "RectTransform" },
                                       { "type": "PopupTutorialMessage", "fields": { "content": "panel", "title": "title" } } ],
      "children": [ { "name": "Panel", "id": "panel", "active": false,
                      "components": [ { "type": "RectTransform", "fields": { "anchorMin": [0, 1], "anchorMax": [1, 2] } } ],
                      "children": [ { "name": "Title", "id": "title",
                                      "components": [ { "type": "RectTransform" }, { "type": "Text" } ] } ] } ] }
  ] } ] })";

class StepTemplateTutorial : public SceneTest {
protected:
    StepTemplateTutorial() : runtime(hl::RuntimeSettings{}) {}

    void SetUp() override {
        SceneTest::SetUp();
        hl::Resources::SetContentRoot(std::string(HUELINK_SOURCE_DIR) + "/tests/game/data/tutorial");
    }

    void Load(const int level) {
        LevelDatabase::SetCurrentLevel(level);
        sceneTemplate = hl::ReadTemplate("tutorial test scene", kScene, true);
        root = hl::Instantiate(*sceneTemplate);
        runtime.RunFrames(1);
    }

    hl::GameObject& Child(const std::string& name) {
        for (int i = 0; i < root->GetTransform().GetChildCount(); ++i) {
            hl::GameObject& child = root->GetTransform().GetChild(i).GetGameObject();
            if (child.GetName() == name) {
                return child;
            }
        }
        throw std::runtime_error("no object " + name);
    }
    TutorialController& Controller() { return *Child("Tutorial").GetComponent<TutorialController>(); }
    std::string Label() { return Child("Container").GetComponentInChildren<hl::Text>(true)->text; }
    float HandScale() { return Controller().hand->GetTransform().GetLocalScale().x; }
    int StepObjects() {
        return static_cast<int>(runtime.GetEngine().GetScene().FindObjectsOfType<TutorialStep>().size());
    }
    void Seconds(const float seconds) { runtime.RunFrames(static_cast<int>(std::lround(seconds * 60.0f))); }

    hl::Runtime runtime;
    std::shared_ptr<hl::Template> sceneTemplate;
    hl::Ref<hl::GameObject> root;
};

// The first call loads Step1 (not Step0) at the template's own place: its
// message on the label, the hand at its start position, pulsing to 0.8.
TEST_F(StepTemplateTutorial, FirstCallShowsStepOne) {
    Load(1);
    Controller().LoadTutorialStep();
    const hl::Ref<TutorialStep> step = Controller().GetTutorialStep();
    ASSERT_TRUE(step);
    EXPECT_EQ(step->stepIndex, 1);
    EXPECT_EQ(step->GetTransform().GetParent(), nullptr);
    EXPECT_EQ(step->GetTransform().GetPosition(), glm::vec3(3.0f, 0.0f, 4.0f));
    EXPECT_EQ(Label(), "Drag the blocks onto the tiles");
    EXPECT_EQ(Controller().GetStepIndex(), 1);
    const glm::vec3 hand = Controller().hand->GetTransform().GetLocalPosition();
    EXPECT_NEAR(hand.x, 120.0f, 1e-3f);
    EXPECT_NEAR(hand.y, -40.0f, 1e-3f);

    Seconds(0.25f);
    EXPECT_NEAR(HandScale(), 0.8f, 0.01f);
    Seconds(0.25f);
    EXPECT_NEAR(HandScale(), 1.0f, 0.01f);
    Seconds(0.25f);
    EXPECT_NEAR(HandScale(), 0.8f, 0.01f) << "the pulse repeats";
}

// The next step replaces the shown one; an empty message empties the label.
// SetStepIndex(n) makes the next call load step n + 1.
TEST_F(StepTemplateTutorial, NextStepReplacesTheShownOne) {
    Load(1);
    Controller().LoadTutorialStep();
    Controller().LoadTutorialStep();
    runtime.RunFrames(1);
    EXPECT_EQ(StepObjects(), 1);
    EXPECT_EQ(Controller().GetTutorialStep()->stepIndex, 2);
    EXPECT_EQ(Label(), "");

    Controller().SetStepIndex(0);
    Controller().LoadTutorialStep();
    runtime.RunFrames(1);
    EXPECT_EQ(StepObjects(), 1);
    EXPECT_EQ(Controller().GetTutorialStep()->stepIndex, 1);
}

// After the last step: the step and the hand go and the container is switched
// off; a further call looks one step further and switches it off again.
TEST_F(StepTemplateTutorial, MissingStepEndsTheTutorial) {
    Load(1);
    Controller().SetStepIndex(1);
    Controller().LoadTutorialStep();
    Controller().LoadTutorialStep();
    runtime.RunFrames(1);
    EXPECT_EQ(StepObjects(), 0);
    EXPECT_FALSE(Controller().hand);
    EXPECT_FALSE(Child("Container").IsActiveSelf());
    EXPECT_EQ(Controller().GetStepIndex(), 3);

    Child("Container").SetActive(true);
    Controller().LoadTutorialStep();
    EXPECT_EQ(Controller().GetStepIndex(), 4);
    EXPECT_FALSE(Child("Container").IsActiveSelf());
}

// A level without step templates ends at the first call.
TEST_F(StepTemplateTutorial, LevelWithoutStepsEndsAtOnce) {
    Load(2);
    Controller().LoadTutorialStep();
    runtime.RunFrames(1);
    EXPECT_FALSE(Controller().GetTutorialStep());
    EXPECT_FALSE(Controller().hand);
    EXPECT_FALSE(Child("Container").IsActiveSelf());
}

// A tutorial message goes 1 s after the first tap anywhere; a second tap
// within that second does not put it off, and it stays until then.
TEST_F(StepTemplateTutorial, MessageGoesOneSecondAfterTheFirstTap) {
    Load(1);
    hl::ScriptedPointer& pointer = runtime.GetPointer();
    Seconds(0.5f);
    ASSERT_TRUE(Child("Message").IsActiveSelf());
    pointer.Click({50.0f, 50.0f});
    runtime.RunFrames(1);
    const hl::Ref<hl::GameObject> message(&Child("Message"));
    Seconds(0.5f);
    pointer.Click({400.0f, 300.0f});
    Seconds(0.4f);
    EXPECT_TRUE(message);
    Seconds(0.15f);
    EXPECT_FALSE(message);
}

// The tutorial message popup closes at any tap, and again at every later tap
// while its object is active.
TEST_F(StepTemplateTutorial, PopupMessageClosesAtAnyTap) {
    Load(1);
    PopupTutorialMessage& popup = *Child("Popup").GetComponent<PopupTutorialMessage>();
    ASSERT_TRUE(popup.content && popup.title);
    hl::GameObject& panel = popup.content->GetGameObject();
    popup.Open();
    Seconds(0.2f);
    ASSERT_TRUE(panel.IsActiveSelf());
    EXPECT_EQ(popup.content->GetAnchorMin(), glm::vec2(0.0f, 0.0f));

    runtime.GetPointer().Click({900.0f, 40.0f});
    Seconds(0.1f);
    EXPECT_TRUE(panel.IsActiveSelf()) << "still sliding out";
    Seconds(0.15f);
    EXPECT_FALSE(panel.IsActiveSelf());
    EXPECT_EQ(popup.content->GetAnchorMin(), glm::vec2(0.0f, 1.0f));
    EXPECT_EQ(popup.content->GetAnchorMax(), glm::vec2(1.0f, 2.0f));

    // Opened again by hand while the panel is in view, a tap closes it again.
    popup.Open();
    Seconds(0.2f);
    runtime.GetPointer().Click({10.0f, 10.0f});
    Seconds(0.3f);
    EXPECT_FALSE(panel.IsActiveSelf());
}

}  // namespace
