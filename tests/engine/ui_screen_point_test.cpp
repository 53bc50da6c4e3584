/*
 * Checks how UI elements convert between screen pixels and canvas units when they are
 * instantiated, moved, copied or loaded from a scene. World positions of UI transforms are screen
 * points with y growing upwards, while anchored positions are canvas units relative to the anchor
 * in the parent. The first fixture uses a scaled window so that mixing the two up gives wrong
 * numbers.
 */
#include "ui_fixture.h"

#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"

namespace {

using uitest::ExpectPoint;
using uitest::ExpectRect;

// A 720 x 1280 window (canvas scale 2/3) with a header bar along the top,
// under which the wrong-move icon is made at a screen point.
class UIScreenPoint : public uitest::UITest {
protected:
    // The screen size is set before the canvas is made, and the header must exist before IconAt is
    // called. The header is stretched over the full width, 200 units high and hung from the top
    // edge by its pivot.
    void SetUp() override {
        UITest::SetUp();
        hl::Screen::SetSize({720, 1280});
        hl::Canvas& canvas = MakeCanvas();
        header = &MakeRect(canvas, "Header", {0, 1}, {1, 1}, {0, 0}, {0, 200}, {0.5f, 1.0f});
        icon = hl::Resources::LoadTemplate("Prefabs/UI/WrongIcon");
    }

    // glm's quaternion constructor takes w first, so (1, 0, 0, 0) is no rotation. The local Ref
    // ends on return, so callers rely on the scene keeping the object alive under the header.
    hl::RectTransform& IconAt(const glm::vec3& point) {
        const hl::Ref<hl::GameObject> made =
            hl::Instantiate(*icon, point, glm::quat(1, 0, 0, 0), &header->GetTransform());
        return *made->GetComponent<hl::RectTransform>();
    }

    // Pixels per canvas unit: multiply units by it to get pixels, divide pixels by it to get
    // units.
    static constexpr float kScale = 720.0f / 1080.0f;
    hl::RectTransform* header = nullptr;
    std::shared_ptr<hl::Template> icon;
};

TEST_F(UIScreenPoint, AnObjectMadeAtAScreenPointStaysAtThatPixel) {
    hl::RectTransform& rect = IconAt({300, 400, 0});
    runtime.RunFrames(3);
    ExpectPoint(glm::vec2(rect.GetTransform().GetPosition()), 300, 400);
    ExpectPoint(rect.GetScreenPoint(), 300, 400);
    // The icon is 80 units wide, about 53.3 pixels, so its rectangle starts near (273.3, 373.3).
    const float side = 80 * kScale;
    ExpectRect(rect.GetScreenRect(), 300 - side / 2, 400 - side / 2, side, side);
    // In canvas units from the header's centre, (360, 1280 - 100 * scale) in pixels.
    const glm::vec2 anchored = rect.GetAnchoredPosition();
    // With the numbers filled in, x is -60 / (2/3) = -90 and y is (400 - 1213.33) / (2/3) = -1220.
    EXPECT_NEAR(anchored.x, (300 - 360) / kScale, 1e-2f);
    EXPECT_NEAR(anchored.y, (400 - (1280 - 100 * kScale)) / kScale, 1e-2f);
}

// This overload takes no position, so the icon lands on the header's centre, 100 units or about
// 66.7 pixels below the top edge.
TEST_F(UIScreenPoint, WithoutAPointTheTemplateSitsAtItsAnchoredPosition) {
    const hl::Ref<hl::GameObject> made = hl::Instantiate(*icon, &header->GetTransform());
    runtime.RunFrames(1);
    const glm::vec2 point = made->GetComponent<hl::RectTransform>()->GetScreenPoint();
    EXPECT_NEAR(point.x, 360.0f, 1e-3f);
    EXPECT_NEAR(point.y, 1280.0f - 100.0f * kScale, 1e-3f);
}

TEST_F(UIScreenPoint, MovingThePositionMovesTheAnchoredPositionAndBack) {
    hl::RectTransform& rect = IconAt({300, 400, 0});
    runtime.RunFrames(1);
    rect.GetTransform().SetPosition({100, 200, 0});
    runtime.RunFrames(1);
    ExpectPoint(rect.GetScreenPoint(), 100, 200);
    const glm::vec2 anchored = rect.GetAnchoredPosition();
    // 30 units are 20 pixels here, so x goes from 100 to 120. The position is read back without
    // running a frame in between.
    rect.SetAnchoredPosition(anchored + glm::vec2(30, 0));
    EXPECT_NEAR(rect.GetTransform().GetPosition().x, 100 + 30 * kScale, 1e-3f);
    EXPECT_NEAR(rect.GetTransform().GetPosition().y, 200, 1e-3f);
}

// The screen point applies at creation and does not pin the icon: 300 units are 200 pixels, so y
// drops from 400 to 200 with the header.
TEST_F(UIScreenPoint, AnObjectFollowsItsParentOnceLanded) {
    hl::RectTransform& rect = IconAt({300, 400, 0});
    runtime.RunFrames(1);
    // The header slides down by 300 canvas units: the icon goes with it.
    header->SetAnchoredPosition({0, -300});
    runtime.RunFrames(1);
    EXPECT_NEAR(rect.GetTransform().GetPosition().x, 300, 1e-3f);
    EXPECT_NEAR(rect.GetTransform().GetPosition().y, 400 - 300 * kScale, 1e-3f);
}

TEST_F(UIScreenPoint, ACopyOfALiveElementKeepsItsPlace) {
    hl::RectTransform& rect = IconAt({300, 400, 0});
    runtime.RunFrames(1);
    const hl::Ref<hl::GameObject> copy = hl::Instantiate(rect.GetGameObject(), {&header->GetTransform()});
    runtime.RunFrames(1);
    ExpectPoint(copy->GetComponent<hl::RectTransform>()->GetScreenPoint(), 300, 400);
}

// A fixture of its own, because the scaled window and header of UIScreenPoint would shift the
// expected pixels.
class UILoadedScene : public uitest::UITest {};

// No frame is run, so loading alone must leave the button and its label with resolved positions.
TEST_F(UILoadedScene, PositionsAreScreenPointsBeforeTheFirstFrame) {
    runtime.GetEngine().LoadSceneNow("Buttons");
    const hl::Ref<hl::Button> button = hl::FindObjectOfType<hl::Button>();
    ExpectPoint(glm::vec2(button->GetTransform().GetPosition()), 540, 660);
    const hl::Ref<hl::Text> label = hl::FindObjectOfType<hl::Text>();
    ExpectPoint(glm::vec2(label->GetTransform().GetPosition()), 540, 660);
}

}  // namespace
