/*
 * Checks when a frame has to be drawn again. SameOnScreen compares two render lists and should
 * report a difference for whatever could change a pixel, but not for overlay elements that
 * IsOffScreen rules out. RedrawGate builds on the same idea over time: Shown tells it what the
 * screen holds, Due asks whether a frame differs from that, and Invalidate makes it forget.
 */
#include <functional>

#include <gtest/gtest.h>

#include "engine/render/RenderList.h"
#include "engine/runtime/RedrawGate.h"

namespace {

// A 400 x 600 frame: a box, a particle, a world label, and on the overlay
// a sprite, a text, and a sprite off the screen to the left.
hl::RenderList SampleFrame() {
    hl::RenderList frame;
    frame.camera.viewport = {400, 600};
    frame.meshes.push_back(hl::MeshDraw{});
    frame.particles.push_back(hl::ParticleQuad{});
    hl::WorldText label;
    label.text = "+5";
    frame.texts.push_back(label);
    frame.ui.push_back(hl::UiSprite({10, 10, 50, 50}, "Images/icon", glm::vec4(1.0f)));
    frame.ui.push_back(hl::UiText({100, 100, 80, 30}, "12", 24.0f, glm::vec4(1.0f)));
    frame.ui.push_back(hl::UiSprite({-300, 10, 200, 50}, "Images/band", glm::vec4(1.0f)));
    return frame;
}

// One edit to a copy of the sample frame, and whether the screen should still look the same after
// it.
struct ScreenCase {
    const char* name;
    std::function<void(hl::RenderList&)> change;
    bool same;
};

TEST(RenderRedraw, FramesDifferInEveryPixelTheyCanGive) {
    // The sprite off the screen spans x from -300 to -100. Moved to -250 it ends at -50 and stays
    // hidden; moved to -199 it ends at 1, so one column of pixels shows.
    const ScreenCase cases[] = {
        {"nothing", [](hl::RenderList&) {}, true},
        {"camera moved", [](hl::RenderList& f) { f.camera.position.x += 0.01f; }, false},
        {"window resized",
         [](hl::RenderList& f) {
             f.camera.viewport = {480, 600};
         },
         false},
        {"background", [](hl::RenderList& f) { f.clearColor.r = 0.5f; }, false},
        {"light", [](hl::RenderList& f) { f.light.intensity = 0.5f; }, false},
        {"mesh moved", [](hl::RenderList& f) { f.meshes[0].model[3].x = 1.0f; }, false},
        {"mesh colour", [](hl::RenderList& f) { f.meshes[0].color.a = 0.5f; }, false},
        {"outline switched", [](hl::RenderList& f) { f.meshes[0].outline = true; }, false},
        {"mesh gone", [](hl::RenderList& f) { f.meshes.clear(); }, false},
        {"particle moved", [](hl::RenderList& f) { f.particles[0].position.y = 1.0f; }, false},
        {"particle faded", [](hl::RenderList& f) { f.particles[0].color.a = 0.9f; }, false},
        {"label text", [](hl::RenderList& f) { f.texts[0].text = "+6"; }, false},
        {"sprite moved a pixel", [](hl::RenderList& f) { f.ui[0].rect.x = 11; }, false},
        {"sprite tint", [](hl::RenderList& f) { f.ui[0].color.g = 0.5f; }, false},
        {"sprite image", [](hl::RenderList& f) { f.ui[0].imagePath = "Images/other"; }, false},
        {"text changed", [](hl::RenderList& f) { f.ui[1].text = "13"; }, false},
        {"text bold", [](hl::RenderList& f) { f.ui[1].bold = true; }, false},
        {"overlay order", [](hl::RenderList& f) { std::swap(f.ui[0], f.ui[1]); }, false},
        {"off-screen sprite moved", [](hl::RenderList& f) { f.ui[2].rect.x = -250; }, true},
        {"off-screen sprite gone", [](hl::RenderList& f) { f.ui.pop_back(); }, true},
        {"off-screen sprite moved into view", [](hl::RenderList& f) { f.ui[2].rect.x = -199; }, false},
        {"off-screen sprite turned into view",
         [](hl::RenderList& f) {
             // The pivot is the middle of the right edge, at x = -100. Half a turn about it swings
             // the sprite over to -100 to 100, so the unturned rectangle alone cannot decide what
             // is visible.
             f.ui[2].pivot = {1.0f, 0.5f};
             f.ui[2].rotation = 180.0f;
         },
         false},
        {"text beyond the screen moved", [](hl::RenderList& f) { f.ui[1].rect.x = -500; }, false},
    };
    const hl::RenderList before = SampleFrame();
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(c.name);
        hl::RenderList after = SampleFrame();
        c.change(after);
        EXPECT_EQ(hl::SameOnScreen(before, after), c.same);
        // The answer must not depend on which frame came first, also where one list is shorter
        // than the other.
        EXPECT_EQ(hl::SameOnScreen(after, before), c.same);
    }
}

TEST(RenderRedraw, OnlyElementsWhollyOffTheScreenAreOff) {
    const glm::vec2 screen(400, 600);
    // The right edge is at -50 + 50 = 0, which still counts as on the screen; in the next line it
    // is at -10.
    EXPECT_FALSE(hl::IsOffScreen(hl::UiRect({-50, 0, 50, 10}, glm::vec4(1.0f)), screen));  // touches the edge
    EXPECT_TRUE(hl::IsOffScreen(hl::UiRect({-60, 0, 50, 10}, glm::vec4(1.0f)), screen));
    EXPECT_TRUE(hl::IsOffScreen(hl::UiRect({0, 610, 50, 10}, glm::vec4(1.0f)), screen));
    EXPECT_TRUE(hl::IsOffScreen(hl::UiRect({420, 0, 50, 10}, glm::vec4(1.0f)), screen));
    // A text is not ruled out by its rectangle, here -900 to -850, since its glyphs may reach
    // beyond it.
    EXPECT_FALSE(hl::IsOffScreen(hl::UiText({-900, 0, 50, 10}, "wide", 24.0f, glm::vec4(1.0f)), screen));
    hl::UiDraw nan = hl::UiRect({NAN, 0, 50, 10}, glm::vec4(1.0f));
    // Comparisons with NaN are false, so such an element cannot be shown to be outside and has to
    // count as on the screen.
    EXPECT_FALSE(hl::IsOffScreen(nan, screen));
}

TEST(RenderRedraw, TheGateDrawsWhatIsNewAndWhatTheScreenLost) {
    const hl::RenderList frame = SampleFrame();
    hl::RedrawGate gate;
    EXPECT_TRUE(gate.Due(frame));  // nothing on the screen yet
    gate.Shown(frame);
    EXPECT_FALSE(gate.Due(frame));
    hl::RenderList moved = frame;
    moved.meshes[0].model[3].z = 2.0f;
    EXPECT_TRUE(gate.Due(moved));
    // The same frame was not due before this call; forgetting what was shown makes it due again
    // until the next Shown.
    gate.Invalidate();
    EXPECT_TRUE(gate.Due(frame));
    gate.Shown(frame);
    EXPECT_FALSE(gate.Due(frame));

    // With true the gate asks for a draw even when the frame equals the one just shown.
    hl::RedrawGate always(true);
    always.Shown(frame);
    EXPECT_TRUE(always.Due(frame));
}

}  // namespace
