/*
 * Checks where the level markers stand on screen, and what a broken marker template does to
 * loading a scene. The layout test runs once per screen size: its fixture swaps the runtime for
 * one of that size, the menu is opened, and the rectangles drawn by the markers are compared with
 * the screen's edges and with the menu's own parts. The last test instead points the content root
 * at test data and expects the load to fail with the template's path in the message.
 */
#include <algorithm>
#include <vector>

#include "engine/content/ContentError.h"
#include "engine/ui/Graphic.h"
#include "markers_fixture.h"

using namespace huelink;

namespace markerstest {
namespace {

// The comparisons are strict, so rectangles that merely touch do not overlap: with x 0 and width
// 10 against x 10, 10 < 10 is false.
bool Overlap(const hl::PixelRect& a, const hl::PixelRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Edges may coincide here, so a part that reaches exactly to the screen's border still counts as
// inside.
bool Inside(const hl::PixelRect& inner, const hl::PixelRect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

// The screen rectangles of everything drawn below `object` that is switched on.
std::vector<hl::PixelRect> DrawnRects(const hl::GameObject& object) {
    std::vector<hl::PixelRect> rects;
    for (const hl::Ref<hl::Graphic>& graphic : object.GetComponentsInChildren<hl::Graphic>()) {
        rects.push_back(graphic->GetComponent<hl::RectTransform>()->GetScreenRect());
    }
    return rects;
}

// Looks at direct children only and returns the first match; without one the reference is empty,
// which the caller must test before use.
hl::Ref<hl::GameObject> ChildNamed(const hl::GameObject& parent, const std::string& name) {
    const hl::Transform& transform = parent.GetTransform();
    for (int i = 0; i < transform.GetChildCount(); ++i) {
        hl::GameObject& child = transform.GetChild(i).GetGameObject();
        if (child.GetName() == name) {
            return hl::Ref<hl::GameObject>(&child);
        }
    }
    return {};
}

struct ScreenSize {
    int width;
    int height;
};

std::ostream& operator<<(std::ostream& out, const ScreenSize& s) { return out << s.width << "x" << s.height; }

class MarkersLayout : public MarkersGame, public testing::WithParamInterface<ScreenSize> {
protected:
    void SetUp() override {
        MarkersGame::SetUp();
        // The old runtime goes first; assigning over it would build the new one while the old
        // still lived.
        _runtime.reset();
        hl::RuntimeSettings settings;
        settings.size = {GetParam().width, GetParam().height};
        _runtime = std::make_unique<hl::Runtime>(settings);
    }
};

// The full strip on the shown menu: one column inside the screen, clear of the
// menu's top bar, the title and the play button once they have slid in.
TEST_P(MarkersLayout, FullStripStandsClearOfTheMenu) {
    OpenMenuAt(40);
    Seconds(1.5);
    const hl::Ref<MainMenuController> menu = Only<MainMenuController>();
    ASSERT_TRUE(menu->content->IsActiveSelf());
    const std::vector<hl::Ref<LevelUIController>> markers = Markers();
    ASSERT_EQ(markers.size(), 5u);

    std::vector<hl::PixelRect> others = DrawnRects(menu->header->GetGameObject());
    const std::vector<hl::PixelRect> play = DrawnRects(menu->playButton->GetGameObject());
    others.insert(others.end(), play.begin(), play.end());
    const hl::Ref<hl::GameObject> title = ChildNamed(*menu->content, "Title");
    ASSERT_TRUE(title);
    others.push_back(title->GetComponent<hl::RectTransform>()->GetScreenRect());
    // Guards against a check that passes because nothing was collected: the title adds one
    // rectangle, so the bar and the button must give at least four.
    ASSERT_GE(others.size(), 5u);

    const hl::PixelRect screen{0.0f, 0.0f, static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)};
    std::vector<hl::PixelRect> bodies;
    for (const hl::Ref<LevelUIController>& marker : markers) {
        SCOPED_TRACE("marker " + LookOf(*marker).number);
        const std::vector<hl::PixelRect> parts = DrawnRects(marker->GetGameObject());
        ASSERT_GE(parts.size(), 4u);
        for (const hl::PixelRect& part : parts) {
            EXPECT_TRUE(Inside(part, screen));
            for (const hl::PixelRect& other : others) {
                EXPECT_FALSE(Overlap(part, other)) << "at (" << part.x << ", " << part.y << ")";
            }
        }
        // The border line stands for the marker's body in the size and column checks. The least
        // height is 51.2 on a 1280 high screen and 28.8 on a 720 high one.
        bodies.push_back(marker->borderLine->GetComponent<hl::RectTransform>()->GetScreenRect());
        // Big enough to read on a phone.
        EXPECT_GE(bodies.back().height, static_cast<float>(GetParam().height) / 25.0f);
    }
    for (std::size_t i = 1; i < bodies.size(); ++i) {
        EXPECT_NEAR(bodies[i].x, bodies[0].x, 0.5f);
        EXPECT_GT(bodies[i].y, bodies[i - 1].y + bodies[i - 1].height);  // later levels higher up
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, MarkersLayout,
                         testing::Values(ScreenSize{720, 1280}, ScreenSize{1080, 2340}, ScreenSize{1280, 720}),
                         [](const testing::TestParamInfo<ScreenSize>& param) {
                             return std::to_string(param.param.width) + "x" + std::to_string(param.param.height);
                         });

using MarkersContent = MarkersGame;

TEST_F(MarkersContent, TemplateWithoutMarkerIsAnErrorNamingTheFile) {
    hl::Resources::SetContentRoot(std::string(HUELINK_SOURCE_DIR) + "/tests/game/data/markers");
    try {
        _runtime->GetEngine().LoadSceneNow("Strip");
        // Does not end the test, so the content root is still put back below for the tests that
        // follow.
        ADD_FAILURE() << "the scene loaded";
    } catch (const hl::ContentError& error) {
        EXPECT_NE(std::string(error.what()).find("Prefabs/UI/LevelUI.json"), std::string::npos) << error.what();
    }
    hl::Resources::SetContentRoot(HUELINK_CONTENT_DIR);
}

}  // namespace
}  // namespace markerstest
