/*
 * Checks the search for the last overlay draw that hides everything beneath it. FindCoveringUiDraw
 * takes the draws in drawing order, the viewport size and a function that tells whether a sprite's
 * image is opaque. It returns the index of the covering draw, or -1 if there is none, so draws
 * before that index need not be seen.
 */
#include <gtest/gtest.h>

#include "engine/backend/gl/UiCover.h"

namespace hl {
namespace {

constexpr glm::vec2 kViewport{400.0f, 700.0f};
const PixelRect kWhole{0.0f, 0.0f, 400.0f, 700.0f};
const glm::vec4 kSolid{0.2f, 0.3f, 0.4f, 1.0f};

// Sprites whose path names "opaque" have no transparent pixel.
bool OpaqueByName(const UiDraw& draw) { return draw.imagePath.find("opaque") != std::string::npos; }

UiDraw Turned(UiDraw draw, const float degrees) {
    draw.rotation = degrees;
    return draw;
}

TEST(UiCover, OnlyAnOpaqueUnturnedDrawOverTheWholeViewportCovers) {
    struct Case {
        const char* what;
        UiDraw draw;
        bool covers;
    };
    // A cover has to reach all four edges: the larger rectangle runs from -10 to 410 and from -5
    // to 715 around 400 x 700. An alpha of 0.99 already lets something through, in the colour as
    // well as in the tint of an opaque image. A full turn of 360 degrees leaves the rectangle
    // where it was.
    const Case cases[] = {
        {"a solid rectangle", UiRect(kWhole, kSolid), true},
        {"a larger one", UiRect({-10.0f, -5.0f, 420.0f, 720.0f}, kSolid), true},
        {"a translucent rectangle", UiRect(kWhole, {0.2f, 0.3f, 0.4f, 0.99f}), false},
        {"an opaque image", UiSprite(kWhole, "bg-opaque.png", glm::vec4(1.0f)), true},
        {"an opaque image, tinted translucent", UiSprite(kWhole, "bg-opaque.png", {1.0f, 1.0f, 1.0f, 0.5f}), false},
        {"an image with transparent pixels", UiSprite(kWhole, "panel.png", glm::vec4(1.0f)), false},
        {"a text", UiText(kWhole, "Level 1", 40.0f, glm::vec4(1.0f)), false},
        {"a turned rectangle", Turned(UiRect(kWhole, kSolid), 15.0f), false},
        {"a rectangle turned all the way", Turned(UiRect(kWhole, kSolid), 360.0f), true},
        {"a pixel short on the left", UiRect({1.0f, 0.0f, 399.0f, 700.0f}, kSolid), false},
        {"a pixel short at the top", UiRect({0.0f, 0.0f, 400.0f, 699.0f}, kSolid), false},
        {"a pixel short at the bottom", UiRect({0.0f, 1.0f, 400.0f, 699.0f}, kSolid), false},
    };
    for (const Case& c : cases) {
        // The small rectangle in front puts the tested draw at index 1, so a right answer differs
        // from one that always names the first draw.
        const std::vector<UiDraw> ui = {UiRect({10.0f, 10.0f, 50.0f, 50.0f}, kSolid), c.draw};
        EXPECT_EQ(FindCoveringUiDraw(ui, kViewport, OpaqueByName), c.covers ? 1 : -1) << c.what;
    }
}

TEST(UiCover, TheLastCoverCountsAndWhatIsDrawnAfterItStays) {
    const std::vector<UiDraw> ui = {
        UiRect(kWhole, kSolid),                                // the clear of a first screen
        UiRect({10.0f, 10.0f, 50.0f, 50.0f}, kSolid),          // hidden
        UiSprite(kWhole, "menu-opaque.png", glm::vec4(1.0f)),  // the menu's backdrop
        UiText({0.0f, 600.0f, 400.0f, 100.0f}, "Huelink", 60.0f, glm::vec4(1.0f)),
        UiRect({100.0f, 100.0f, 200.0f, 80.0f}, {0.0f, 0.0f, 0.0f, 0.3f}),
    };
    // Index 0 covers the viewport too, but the backdrop at 2 hides it. The text and the
    // translucent panel after it hide nothing completely.
    EXPECT_EQ(FindCoveringUiDraw(ui, kViewport, OpaqueByName), 2);
    EXPECT_EQ(FindCoveringUiDraw({}, kViewport, OpaqueByName), -1);
}

}  // namespace
}  // namespace hl
