/*
 * Drives the UI pointer path on one scripted pointer and checks both of its outcomes: which
 * element receives the press and release, and whether the pointer counts as over the UI. Tests
 * build canvases with the fixture helpers, queue pointer actions and then run frames, since the
 * results are read after a frame has run. Presses are observed through the shared PointerLog,
 * hover through a system that samples the input state in the collider phase. Positions in the
 * tests are offsets from the canvas centre at (540, 960), so an offset of {0, 600} lands at (540,
 * 1560).
 */
#include <gmock/gmock.h>

#include "ui_fixture.h"

#include "engine/input/Input.h"
#include "engine/ui/UI.h"

namespace {

using ::testing::ElementsAre;
using uitest::PointerLog;

class UIPointer : public uitest::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        // What the collider phase sees, frame by frame.
        runtime.GetEngine().AddSystem(hl::FramePhase::ColliderPointer,
                                      [this](float) { overUI.push_back(runtime.GetInput().PointerOverUI()); });
    }

    // Runs exactly one frame after the move, so the last sample in overUI belongs to that move.
    // Calling back() without having run a frame would read an empty vector.
    bool OverUIAt(const glm::vec2& point) {
        runtime.GetPointer().MoveTo(point);
        runtime.RunFrames(1);
        return overUI.back();
    }

    std::vector<bool> overUI;
};

// Each image is a 200-unit square centred on its offset: Panel covers 440 to 640 in x and 860 to
// 1060 in y. Disabling the image or the whole canvas takes effect on the next frame, although the
// pointer then returns to a point that was claimed before.
TEST_F(UIPointer, OnlyVisibleRaycastTargetsClaimThePointerBeforeColliders) {
    hl::Canvas& canvas = MakeCanvas();
    hl::Image& image = MakeImage(canvas, "Panel", {0, 0}, 200);
    hl::Image& ghost = MakeImage(canvas, "Ghost", {300, 0}, 200);
    ghost.raycastTarget = false;
    hl::Image& hidden = MakeImage(canvas, "Hidden", {0, 400}, 200);
    hidden.GetGameObject().SetActive(false);
    hl::Image& popup = MakeImage(canvas, "Popup", {0, -400}, 200);
    popup.GetTransform().SetLocalScale(glm::vec3(0.0f));
    hl::Image& clear = MakeImage(canvas, "Clear", {0, 700}, 200);
    clear.color.a = 0.0f;

    EXPECT_TRUE(OverUIAt({540, 960}));
    EXPECT_FALSE(OverUIAt({540, 1300}));  // nothing there
    EXPECT_FALSE(OverUIAt({840, 960}));   // not a raycast target
    EXPECT_FALSE(OverUIAt({540, 1360}));  // inactive
    EXPECT_FALSE(OverUIAt({540, 560}));   // scaled to nothing
    EXPECT_TRUE(OverUIAt({540, 1660}));   // transparent but a target
    image.SetEnabled(false);
    EXPECT_FALSE(OverUIAt({540, 960}));
    canvas.SetEnabled(false);
    EXPECT_FALSE(OverUIAt({540, 1660}));
}

// First spans x 440 to 640 and Second 490 to 690, so x 560 lies in both. The later sibling is on
// top, and making Second the first sibling puts it behind, which hands the next click to First.
TEST_F(UIPointer, TheTopMostElementGetsThePress) {
    hl::Canvas& canvas = MakeCanvas();
    hl::Image& first = MakeImage(canvas, "First", {0, 0}, 200);
    hl::Image& second = MakeImage(canvas, "Second", {50, 0}, 200);
    first.GetGameObject().AddComponent<PointerLog>();
    second.GetGameObject().AddComponent<PointerLog>();
    Click({560, 960});
    second.GetTransform().SetAsFirstSibling();
    Click({560, 960});
    EXPECT_THAT(PointerLog::Events(), ElementsAre("down:Second", "up:Second", "down:First", "up:First"));
}

// Front is created first yet wins with order 5 over 0, so the sorting order decides and not the
// order of creation. Changing it to -1 reverses the stack for the next click, and RaycastUI lists
// the topmost hit first.
TEST_F(UIPointer, CanvasesStackBySortingOrder) {
    hl::Canvas& front = MakeCanvas("Front", 5);
    hl::Canvas& back = MakeCanvas("Back", 0);
    MakeImage(front, "OnFront", {0, 0}, 200).GetGameObject().AddComponent<PointerLog>();
    MakeImage(back, "OnBack", {0, 0}, 200).GetGameObject().AddComponent<PointerLog>();
    Click({540, 960});
    front.sortingOrder = -1;
    Click({540, 960});
    EXPECT_THAT(PointerLog::Events(), ElementsAre("down:OnFront", "up:OnFront", "down:OnBack", "up:OnBack"));
    const auto hits = hl::RaycastUI(scene(), {540, 960});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0]->GetName(), "OnBack");
    EXPECT_EQ(hits[1]->GetName(), "OnFront");
}

// The icon has no PointerLog, so its press climbs to Panel. The pointer then moves onto Other at y
// 1560, but the release is still delivered to Panel and Other logs nothing.
TEST_F(UIPointer, EventsBubbleAndTheReleaseGoesWhereThePressWent) {
    hl::Canvas& canvas = MakeCanvas();
    hl::RectTransform& panel = MakeRect(canvas, "Panel", glm::vec2(0.5f), glm::vec2(0.5f), {0, 0}, {600, 600});
    panel.GetGameObject().AddComponent<PointerLog>();
    MakeImage(panel, "Icon", {0, 0}, 100);  // handles nothing itself
    MakeImage(canvas, "Other", {0, 600}, 100).GetGameObject().AddComponent<PointerLog>();
    hl::ScriptedPointer& pointer = runtime.GetPointer();
    pointer.PressAt({540, 960});
    pointer.MoveTo({540, 1560});
    pointer.Release();
    runtime.RunFrames(3);
    // The panel has no graphic of its own: a press beside the icon misses it.
    Click({540 + 200, 960});
    EXPECT_THAT(PointerLog::Events(), ElementsAre("down:Panel", "up:Panel"));
}

// The UI is walked for the pointer only when it moves, presses or releases;
// a press on a pointer that has stood still still finds what came under it.
TEST_F(UIPointer, APressOnAStillPointerFindsTheUIThatCameUnderIt) {
    hl::Canvas& canvas = MakeCanvas();
    hl::Image& panel = MakeImage(canvas, "Panel", {0, 600}, 200);
    panel.GetGameObject().AddComponent<PointerLog>();
    hl::ScriptedPointer& pointer = runtime.GetPointer();
    pointer.MoveTo({540, 960});
    runtime.RunFrames(3);
    EXPECT_FALSE(overUI.back());

    // Moves the panel from y 1560 to y 960, under the pointer, without any pointer action. The
    // hover state is not checked until the press, because standing still does not trigger a new
    // walk of the UI.
    panel.GetGameObject().GetComponent<hl::RectTransform>()->SetAnchoredPosition({0, 0});
    runtime.RunFrames(2);
    pointer.PressAt({540, 960});
    runtime.RunFrames(1);
    EXPECT_TRUE(overUI.back()) << "the collider phase of the press sees the UI";
    pointer.Release();
    runtime.RunFrames(1);
    EXPECT_THAT(PointerLog::Events(), ElementsAre("down:Panel", "up:Panel"));

    // Gone from under the still pointer: the next press misses it.
    panel.GetGameObject().SetActive(false);
    runtime.RunFrames(2);
    pointer.PressAt({540, 960});
    runtime.RunFrames(1);
    EXPECT_FALSE(overUI.back());
    // Still the two events of the first press: the deactivated panel got nothing from the second
    // one.
    EXPECT_EQ(PointerLog::Events().size(), 2u);
}

TEST_F(UIPointer, IsPointerOverUIAnswersForTheBoundPointer) {
    hl::Canvas& canvas = MakeCanvas();
    MakeImage(canvas, "Panel", {0, 0}, 200);
    runtime.GetPointer().MoveTo({540, 960});
    runtime.RunFrames(1);
    EXPECT_TRUE(hl::IsPointerOverUI());
    runtime.GetPointer().MoveTo({10, 10});
    runtime.RunFrames(1);
    EXPECT_FALSE(hl::IsPointerOverUI());
}

}  // namespace
