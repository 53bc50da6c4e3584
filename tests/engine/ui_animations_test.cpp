/*
 * Starts UI tweens, runs the fixture's runtime for a number of frames and checks the values
 * reached on the way and at the end. It covers anchors, positions, colours and fades, and tweens
 * whose element is destroyed while they run.
 */
#include "ui_fixture.h"

#include "engine/ui/UIAnimations.h"

namespace {

class UIAnimations : public uitest::UITest {};

TEST_F(UIAnimations, AnchorsSlideTogetherToAPoint) {
    hl::Canvas& canvas = MakeCanvas();
    hl::RectTransform& panel = MakeRect(canvas, "Panel", {0, 1}, {1, 2}, {0, 0}, {0, 0});
    bool done = false;
    hl::AnimateAnchors(panel, glm::vec2(0.5f, 0.0f), 0.5f).SetEase(hl::Ease::Linear).OnComplete([&] { done = true; });
    // Half of the 0.5 s at 60 frames a second. Linear easing puts the lower anchor's y halfway
    // from 1 to 0, and the upper anchor's x halfway from 1 to 0.5.
    runtime.RunFrames(15);
    EXPECT_NEAR(panel.GetAnchorMin().y, 0.5f, 0.05f);
    EXPECT_NEAR(panel.GetAnchorMax().x, 0.75f, 0.05f);
    // Makes 31 frames in all, one more than the 30 of the tween, so the end values can be compared
    // exactly.
    runtime.RunFrames(16);
    EXPECT_TRUE(done);
    EXPECT_EQ(panel.GetAnchorMin(), glm::vec2(0.5f, 0.0f));
    EXPECT_EQ(panel.GetAnchorMax(), glm::vec2(0.5f, 0.0f));
    EXPECT_EQ(panel.GetScreenPoint(), glm::vec2(540, 0));
}

TEST_F(UIAnimations, PositionsAndColoursReachTheirEnds) {
    hl::Canvas& canvas = MakeCanvas();
    hl::Image& image = MakeImage(canvas, "Back", {0, 0}, 100);
    image.color = glm::vec4(1, 1, 1, 0);
    hl::Text& text = *MakeRect(canvas, "Label", glm::vec2(0.5f), glm::vec2(0.5f), {0, 0}, {10, 10})
                          .GetGameObject()
                          .AddComponent<hl::Text>();
    hl::RectTransform& rect = *image.GetComponent<hl::RectTransform>();
    hl::Fade(image, 0.78f, 0.5f);
    hl::AnimateAnchoredPosition(rect, {0, 300}, 0.25f);
    hl::AnimateColor(text, {1, 0, 0, 1}, 0.25f);
    // Runs alongside the colour tween on the same text and lasts 0.25 s longer, so the alpha ends
    // at its 0.5 and not at the colour's 1, while red stays as set.
    hl::Fade(text, 0.5f, 0.5f);
    // With both anchors brought to (0, 0), the screen point equals the anchored position.
    hl::AnimateAnchorMin(rect, {0, 0}, 0.25f);
    hl::AnimateAnchorMax(rect, {0, 0}, 0.25f);
    runtime.RunFrames(31);
    EXPECT_FLOAT_EQ(image.color.a, 0.78f);
    EXPECT_EQ(rect.GetAnchoredPosition(), glm::vec2(0, 300));
    EXPECT_EQ(rect.GetScreenPoint(), glm::vec2(0, 300));
    EXPECT_EQ(glm::vec3(text.color), glm::vec3(1, 0, 0));
    EXPECT_FLOAT_EQ(text.color.a, 0.5f);
}

TEST_F(UIAnimations, ATweenStopsWithItsElement) {
    hl::Canvas& canvas = MakeCanvas();
    hl::Image& image = MakeImage(canvas, "Back", {0, 0}, 100);
    hl::RectTransform& rect = *image.GetComponent<hl::RectTransform>();
    bool completed = false;
    hl::AnimateAnchors(rect, {0, 0}, {1, 1}, 0.5f).OnComplete([&] { completed = true; });
    hl::Fade(image, 0.0f, 0.5f).OnComplete([&] { completed = true; });
    runtime.RunFrames(5);
    hl::Destroy(image.GetGameObject());
    // Far more frames than the tweens had left, so a tween still running would have completed by
    // now.
    runtime.RunFrames(40);
    EXPECT_FALSE(completed);
}

}  // namespace
