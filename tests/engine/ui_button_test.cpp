/*
 * Clicks a button loaded from content through a scripted pointer and counts what each click sets
 * off. SetUp loads the scene, finds the button and its click target and adds a run-time listener,
 * so the tests can tell the two kinds of calls apart by two counters, target->count and
 * runTimeClicks. The last test does without the fixture and checks the error text for a sprite
 * that can't be found.
 */
#include "ui_fixture.h"

#include "engine/content/ContentError.h"
#include "engine/content/ContentLoader.h"

namespace {

// The "Buttons" scene: a play button (400 x 200 around (540, 660)) with a
// label over it, bound in content to UiClickTarget.Count (on a plain object
// of the canvas, the first child), and an inactive
// full-screen blocker drawn over everything.
class UIButton : public uitest::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        // The base SetUp has to come first: it registers UiClickTarget and sets the content root
        // that the scene is loaded from.
        runtime.GetEngine().LoadSceneNow("Buttons");
        button = hl::FindObjectOfType<hl::Button>();
        target = hl::FindObjectOfType<uitest::ClickTarget>();
        ASSERT_TRUE(button);
        ASSERT_TRUE(target);
        button->AddListener([this] { ++runTimeClicks; });
    }

    static constexpr glm::vec2 kOnButton{540, 660};
    // The button spans x 340 to 740 and y 560 to 760, so this point is 5 pixels inside its lower
    // left corner.
    static constexpr glm::vec2 kOnButtonEdge{345, 565};
    static constexpr glm::vec2 kOffButton{540, 1500};

    hl::Ref<hl::Button> button;
    hl::Ref<uitest::ClickTarget> target;
    int runTimeClicks = 0;
};

TEST_F(UIButton, AClickRunsTheBoundCallsAndTheRunTimeListeners) {
    Click(kOnButtonEdge);
    EXPECT_EQ(target->count, 1);
    EXPECT_EQ(runTimeClicks, 1);
    Click(kOnButton);  // on the label: it bubbles to the button
    EXPECT_EQ(target->count, 2);
    EXPECT_EQ(runTimeClicks, 2);
}

TEST_F(UIButton, RemoveAllListenersKeepsTheCallsBoundInContent) {
    button->RemoveAllListeners();
    EXPECT_EQ(button->GetListenerCount(), 0);
    Click(kOnButton);
    EXPECT_EQ(target->count, 1);
    EXPECT_EQ(runTimeClicks, 0);
}

TEST_F(UIButton, ANonInteractableOrDisabledButtonIgnoresClicks) {
    button->SetInteractable(false);
    Click(kOnButton);
    button->SetInteractable(true);
    button->SetEnabled(false);
    Click(kOnButton);
    EXPECT_EQ(target->count, 0);
    EXPECT_EQ(runTimeClicks, 0);
    button->SetEnabled(true);
    Click(kOnButton);
    // One, not three: the clicks made while the button was off are dropped, not saved up.
    EXPECT_EQ(target->count, 1);
}

TEST_F(UIButton, DownAndUpMustBothBeOnTheButton) {
    hl::ScriptedPointer& pointer = runtime.GetPointer();
    pointer.PressAt(kOnButton);
    pointer.MoveTo(kOffButton);
    pointer.Release();
    pointer.PressAt(kOffButton);
    pointer.MoveTo(kOnButton);
    pointer.Release();
    // One frame for each of the six pointer steps above.
    runtime.RunFrames(6);
    EXPECT_EQ(target->count, 0);
    EXPECT_EQ(runTimeClicks, 0);
    // Dragged around and back onto the button: still a click.
    pointer.PressAt(kOnButton);
    pointer.MoveTo(kOffButton);
    pointer.MoveTo(kOnButton);
    pointer.Release();
    runtime.RunFrames(4);
    EXPECT_EQ(target->count, 1);
}

TEST_F(UIButton, AGraphicDrawnOverTheButtonTakesTheClick) {
    hl::Transform& canvas = button->GetTransform().GetParent()->GetGameObject().GetTransform();
    // Picked by place, so this depends on the order of the canvas's children in the scene content.
    hl::GameObject& blocker = canvas.GetChild(2).GetGameObject();
    blocker.SetActive(true);
    Click(kOnButton);
    EXPECT_EQ(target->count, 0);
    blocker.SetActive(false);
    Click(kOnButton);
    EXPECT_EQ(target->count, 1);
}

TEST_F(UIButton, ListenersMayChangeTheButtonWhileItClicks) {
    int later = 0;
    // This listener empties the list it is being called from, adds to it and destroys the button's
    // object, so the click must not depend on the list staying as it was.
    button->AddListener([&] {
        button->RemoveAllListeners();
        button->AddListener([&] { ++later; });
        hl::Destroy(button->GetGameObject());
    });
    Click(kOnButton);
    EXPECT_EQ(runTimeClicks, 1);  // the listeners of the click all ran
    EXPECT_EQ(later, 0);          // the one added during it waits for the next
    EXPECT_FALSE(button);
    Click(kOnButton);
    EXPECT_EQ(later, 0);
}

TEST(UIContent, AMissingSpriteNamesTheFileAndTheField) {
    uitest::RegisterTypes();
    hl::Runtime runtime(uitest::Headless({1080, 1920}));
    hl::Resources::SetContentRoot(std::string(HUELINK_SOURCE_DIR) + "/tests/engine/data/ui");
    const std::string text = R"({ "objects": [ { "name": "Icon", "components": [
        { "type": "Image", "fields": { "sprite": "Images/no-such-icon" } } ] } ] })";
    try {
        hl::ReadTemplate("Prefabs/Icon.json", text, true);
        // The checks sit in the catch block, so without this a load that throws nothing would
        // pass.
        FAIL() << "a missing sprite loaded";
    } catch (const hl::ContentError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("Prefabs/Icon.json"), std::string::npos) << message;
        EXPECT_NE(message.find("sprite"), std::string::npos) << message;
        EXPECT_NE(message.find("Images/no-such-icon"), std::string::npos) << message;
    }
}

}  // namespace
