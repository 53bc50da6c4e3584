#include "ui_fixture.h"

#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Slider.h"

namespace {

using uitest::ExpectRect;

// The "Loading" scene at scale 1: a bar from x 108 to 972, 40 high around
// y 960, filled by a slider at 0.25; a 300-high row along the top with a
// horizontal layout (spacing 10, padding 20 / 20 / 30 / 30, centred).
class UIWidgets : public uitest::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        runtime.GetEngine().LoadSceneNow("Loading");
        slider = hl::FindObjectOfType<hl::Slider>();
        row = hl::FindObjectOfType<hl::HorizontalLayoutGroup>();
        ASSERT_TRUE(slider);
        ASSERT_TRUE(row);
    }

    hl::RectTransform& Child(const std::string& name) {
        const hl::Transform& transform = row->GetTransform();
        for (int i = 0; i < transform.GetChildCount(); ++i) {
            if (transform.GetChild(i).GetGameObject().GetName() == name) {
                return *transform.GetChild(i).GetGameObject().GetComponent<hl::RectTransform>();
            }
        }
        throw std::logic_error("no child " + name);
    }

    hl::Ref<hl::Slider> slider;
    hl::Ref<hl::HorizontalLayoutGroup> row;
};

TEST_F(UIWidgets, TheSliderFillFollowsItsValue) {
    hl::RectTransform& fill = *slider->fillRect;
    runtime.RunFrames(1);
    EXPECT_FLOAT_EQ(fill.GetAnchorMax().x, 0.25f);
    ExpectRect(fill.GetScreenRect(), 108, 940, 216, 40);
    struct Case {
        float value, expectedValue, expectedWidth;
    };
    const Case cases[] = {{0.9f, 0.9f, 777.6f}, {1.0f, 1.0f, 864}, {2.0f, 1.0f, 864}, {-1.0f, 0.0f, 0}};
    for (const Case& c : cases) {
        slider->SetValue(c.value);
        EXPECT_FLOAT_EQ(slider->GetValue(), c.expectedValue) << c.value;
        ExpectRect(fill.GetScreenRect(), 108, 940, c.expectedWidth, 40);
    }
    // Over another range the fill shows the fraction.
    slider->maxValue = 10.0f;
    slider->SetValue(2.5f);
    EXPECT_FLOAT_EQ(slider->GetNormalizedValue(), 0.25f);
    EXPECT_FLOAT_EQ(fill.GetAnchorMax().x, 0.25f);
    slider->minValue = 10.0f;  // an empty range shows nothing
    slider->SetValue(10.0f);
    EXPECT_FLOAT_EQ(fill.GetAnchorMax().x, 0.0f);
}

TEST_F(UIWidgets, TheRowLaysOutActiveChildrenLeftToRight) {
    runtime.RunFrames(1);
    // Row of 100 + 200 + 100 and two gaps of 10, centred in 1040 x 240 below y 1890.
    ExpectRect(Child("A").GetScreenRect(), 330, 1720, 100, 100);
    ExpectRect(Child("B").GetScreenRect(), 440, 1745, 200, 50);
    ExpectRect(Child("C").GetScreenRect(), 650, 1650, 100, 240);

    Child("Hidden").GetGameObject().SetActive(true);
    runtime.RunFrames(1);
    ExpectRect(Child("A").GetScreenRect(), 75, 1720, 100, 100);
    ExpectRect(Child("Hidden").GetScreenRect(), 395, 1745, 500, 50);
    ExpectRect(Child("C").GetScreenRect(), 905, 1650, 100, 240);
}

TEST_F(UIWidgets, ChildAlignmentPlacesTheRow) {
    struct Case {
        hl::TextAnchor alignment;
        float ax, ay;  // A's bottom-left corner
    };
    const Case cases[] = {
        {hl::TextAnchor::UpperLeft, 20, 1790},
        {hl::TextAnchor::MiddleRight, 640, 1720},
        {hl::TextAnchor::LowerCenter, 330, 1650},
    };
    for (const Case& c : cases) {
        row->childAlignment = c.alignment;
        runtime.RunFrames(1);
        ExpectRect(Child("A").GetScreenRect(), c.ax, c.ay, 100, 100);
    }
    row->spacing = 0.0f;
    row->childAlignment = hl::TextAnchor::UpperLeft;
    row->Apply();  // at once, without waiting for the frame's layout
    ExpectRect(Child("B").GetScreenRect(), 120, 1840, 200, 50);
}

}  // namespace
