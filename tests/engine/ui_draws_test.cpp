/*
 * Runs single frames and compares the list of UI draws they leave in the runtime entry by entry,
 * since the order of the list is part of what is tested. One test checks a scene loaded from
 * content at half size; the other builds two canvases in code and then hides elements one way
 * after another.
 */
#include "ui_fixture.h"

#include "engine/ui/UI.h"

namespace {

using uitest::ExpectRect;

class UIDraws : public uitest::UITest {
protected:
    // Returns a reference into the runtime's last frame; a test that runs more frames while it
    // holds the draws takes a copy.
    const std::vector<hl::UiDraw>& Frame() {
        runtime.RunFrames(1);
        return runtime.LastFrame().ui;
    }
};

TEST_F(UIDraws, TheButtonsSceneDrawsItsSpriteThenItsLabel) {
    hl::Screen::SetSize({540, 960});
    runtime.GetEngine().LoadSceneNow("Buttons");
    const std::vector<hl::UiDraw>& draws = Frame();
    ASSERT_EQ(draws.size(), 2u);  // the blocker is inactive
    EXPECT_EQ(draws[0].kind, hl::UiDrawKind::Sprite);
    EXPECT_EQ(draws[0].imagePath, hl::Resources::Resolve("Images/icon-lock", ".png").string());
    EXPECT_EQ(draws[0].color, glm::vec4(0x20 / 255.0f, 0xC0 / 255.0f, 0x40 / 255.0f, 1.0f));
    // At half scale the 400 x 200 button around (540, 660) becomes 200 x 100 around (270, 330), so
    // its corner is at (170, 280).
    ExpectRect(draws[0].rect, 170, 280, 200, 100);
    EXPECT_EQ(draws[1].kind, hl::UiDrawKind::Text);
    EXPECT_EQ(draws[1].text, "Play");
    EXPECT_FLOAT_EQ(draws[1].fontSize, 30.0f);  // 60 at half scale
    EXPECT_TRUE(draws[1].bold);
    EXPECT_EQ(draws[1].alignH, hl::TextAlignH::Center);
    ExpectRect(draws[1].rect, 170, 280, 200, 100);
}

TEST_F(UIDraws, OrderFollowsCanvasesThenTheHierarchy) {
    hl::Canvas& top = MakeCanvas("Top", 2);
    // Made second but with the lower sorting order, so its image comes first in the list.
    hl::Canvas& bottom = MakeCanvas("Bottom", 1);
    hl::Image& parent = MakeImage(top, "Parent", {0, 0}, 400);
    hl::Image& child = MakeImage(parent, "Child", {0, 0}, 100);
    hl::Image& sibling = MakeImage(top, "Sibling", {0, 0}, 50);
    hl::Image& under = MakeImage(bottom, "Under", {0, 0}, 800);
    hl::Text& label = *child.GetGameObject().AddComponent<hl::Text>();
    label.text = "7";
    const glm::vec4 colors[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}};
    under.color = colors[0];
    parent.color = colors[1];
    child.color = colors[2];
    sibling.color = colors[3];

    std::vector<hl::UiDraw> draws = Frame();
    ASSERT_EQ(draws.size(), 5u);
    EXPECT_EQ(draws[0].color, colors[0]);
    EXPECT_EQ(draws[1].color, colors[1]);
    EXPECT_EQ(draws[2].color, colors[2]);
    EXPECT_EQ(draws[3].text, "7");
    EXPECT_EQ(draws[4].color, colors[3]);

    // Invisible or switched-off elements draw nothing; the rest keep their order.
    child.color.a = 0.0f;
    sibling.SetEnabled(false);
    parent.GetTransform().SetLocalEulerAngles({0, 0, 30});
    draws = Frame();
    // Left are Under, Parent and the label: the label shares Child's object but not its image's
    // zero alpha.
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_EQ(draws[1].color, colors[1]);
    EXPECT_NEAR(draws[1].rotation, 30.0f, 1e-3f);
    EXPECT_EQ(draws[2].text, "7");
    EXPECT_NEAR(draws[2].rotation, 30.0f, 1e-3f);  // turned with its parent
    bottom.GetGameObject().SetActive(false);
    EXPECT_EQ(Frame().size(), 2u);
}

}  // namespace
