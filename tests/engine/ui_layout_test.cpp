/*
 * Checks where the UI layout puts rectangles, from the canvas scale up to the list of elements
 * CollectUIElements returns. The table tests that need a scene build a canvas for each case and
 * destroy it again, so that cases don't touch each other. The later tests are about the layout
 * being kept between frames: a change is made, UpdateUILayout runs, and the list has to agree with
 * the objects at once. One makes a single change to a freshly built scene, the other applies a
 * chain of steps to one scene and works out the expected list with ListImages.
 */
#include "ui_fixture.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/UILayout.h"

namespace {

using uitest::ExpectRect;

TEST(UICanvasScale, FollowsTheScreenByWidthHeightOrABlend) {
    struct Case {
        glm::vec2 screen;
        float match;
        float expected;
    };
    const glm::vec2 reference(1080.0f, 1920.0f);
    // At match 0 the scale is screen width over reference width, at 1 it is height over height.
    // The blend multiplies powers of the two rather than averaging them: 2160 x 960 gives 2 and
    // 0.5, and at 0.5 that is sqrt(2) * sqrt(0.5) = 1, where a plain average would be 1.25.
    const Case cases[] = {
        {{1080, 1920}, 0.0f, 1.0f},
        {{720, 1280}, 0.0f, 720.0f / 1080.0f},
        {{1440, 1920}, 0.0f, 1440.0f / 1080.0f},
        {{1440, 1920}, 1.0f, 1.0f},
        {{2160, 960}, 0.5f, 1.0f},                // twice as wide, half as tall
        {{1920, 1080}, 2.0f, 1080.0f / 1920.0f},  // match clamped to 1
        {{0, 0}, 0.0f, 1.0f},                     // no screen yet
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(hl::CanvasScaleFactor(c.screen, reference, c.match), c.expected, 1e-5f)
            << c.screen.x << "x" << c.screen.y << " match " << c.match;
    }
    // A reference width of zero would mean a division by zero; the scale falls back to 1.
    EXPECT_FLOAT_EQ(hl::CanvasScaleFactor({720, 1280}, {0, 1920}, 0.0f), 1.0f);
}

class UILayout : public uitest::UITest {};

TEST_F(UILayout, AnchorsOffsetsPivotAndScaleGivePixelRects) {
    struct Case {
        const char* name;
        glm::ivec2 window;
        float match;
        glm::vec2 parentAnchorMin, parentAnchorMax, parentOffsetMin, parentOffsetMax;
        glm::vec2 anchorMin, anchorMax, position, size, pivot;
        float scale;
        hl::PixelRect expected;
    };
    const glm::vec2 o(0.0f), one(1.0f), half(0.5f);
    // Top right corner: anchor and pivot are both (1, 1), so the position -10 puts the child's
    // corner at (1070, 1910), and 200 x 100 back from there is (870, 1810). Stretch inside a small
    // parent: the parent covers x 270 to 810 and y 480 to 960; the child is 540 - 20 = 520 wide
    // and 480 - 20 = 460 high, its centre 5 right of the parent's at (545, 720), so its corner is
    // at (285, 490).
    const Case cases[] = {
        {"centre at the reference size",
         {1080, 1920},
         0,
         o,
         one,
         o,
         o,
         half,
         half,
         o,
         {100, 100},
         half,
         1,
         {490, 910, 100, 100}},
        {"half the window, half the pixels",
         {540, 960},
         0,
         o,
         one,
         o,
         o,
         half,
         half,
         o,
         {100, 100},
         half,
         1,
         {245, 455, 50, 50}},
        {"parent inset by its offsets",
         {1080, 1920},
         0,
         o,
         one,
         {10, 20},
         {-30, -40},
         o,
         one,
         o,
         o,
         half,
         1,
         {10, 20, 1040, 1860}},
        {"top right corner",
         {1080, 1920},
         0,
         o,
         one,
         o,
         o,
         one,
         one,
         {-10, -10},
         {200, 100},
         one,
         1,
         {870, 1810, 200, 100}},
        {"landscape matching height",
         {1920, 1080},
         1,
         o,
         one,
         o,
         o,
         {0, 0.5f},
         {0, 0.5f},
         o,
         {100, 100},
         {0, 0.5f},
         1,
         {0, 511.875f, 56.25f, 56.25f}},
        {"landscape matching width",
         {1920, 1080},
         0,
         o,
         one,
         o,
         o,
         {1, 0},
         {1, 0},
         o,
         {100, 100},
         {1, 0},
         1,
         {1920 - 1920.0f / 10.8f, 0, 1920.0f / 10.8f, 1920.0f / 10.8f}},
        {"blend of both keeps scale 1",
         {2160, 960},
         0.5f,
         o,
         one,
         o,
         o,
         half,
         half,
         o,
         {100, 100},
         half,
         1,
         {1030, 430, 100, 100}},
        {"corner of a quarter parent",
         {1080, 1920},
         0,
         o,
         half,
         o,
         o,
         one,
         one,
         o,
         {100, 100},
         half,
         1,
         {490, 910, 100, 100}},
        {"scale grows about the pivot",
         {1080, 1920},
         0,
         o,
         one,
         o,
         o,
         half,
         half,
         o,
         {100, 100},
         o,
         2,
         {540, 960, 200, 200}},
        {"anchor above 1 is off screen",
         {1080, 1920},
         0,
         o,
         one,
         o,
         o,
         {0.5f, 2},
         {0.5f, 2},
         o,
         {100, 100},
         half,
         1,
         {490, 3790, 100, 100}},
        {"stretch inside a small parent",
         {1080, 1920},
         0,
         {0.25f, 0.25f},
         {0.75f, 0.5f},
         o,
         o,
         o,
         one,
         {5, 0},
         {-20, -20},
         half,
         1,
         {285, 490, 520, 460}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hl::Screen::SetSize(c.window);
        hl::Canvas& canvas = MakeCanvas("Canvas", 0, c.match);
        hl::RectTransform& parent = MakeRect(canvas, "Parent", c.parentAnchorMin, c.parentAnchorMax, o, o);
        parent.SetOffsetMin(c.parentOffsetMin);
        parent.SetOffsetMax(c.parentOffsetMax);
        hl::RectTransform& child = MakeRect(parent, "Child", c.anchorMin, c.anchorMax, c.position, c.size, c.pivot);
        child.GetTransform().SetLocalScale(glm::vec3(c.scale));
        // No frame has run yet, so the getters must work the rectangle out by themselves.
        ExpectRect(child.GetScreenRect(), c.expected.x, c.expected.y, c.expected.width, c.expected.height);
        // The per-frame layout agrees with the getters.
        runtime.RunFrames(1);
        ExpectRect(child.GetScreenRect(), c.expected.x, c.expected.y, c.expected.width, c.expected.height);
        hl::Destroy(canvas.GetGameObject());
        // Destroyed objects go at the end of a frame; without this one the next case would start
        // with the old canvas still in the scene.
        runtime.RunFrames(1);
    }
}

TEST_F(UILayout, RectIsInCanvasUnitsAndOffsetsMatchTheCorners) {
    hl::Screen::SetSize({540, 960});
    hl::Canvas& canvas = MakeCanvas();
    hl::RectTransform& rect = MakeRect(canvas, "Panel", {0.1f, 0.2f}, {0.9f, 0.4f}, {10, 0}, {-40, 20}, {0.25f, 0.5f});
    const hl::UIRect local = rect.GetRect();
    // The anchors span 0.8 * 1080 = 864 by 0.2 * 1920 = 384 units. The window is half the
    // reference size, but this rectangle doesn't shrink with it, and its min is counted from the
    // pivot: -0.25 * 824 = -206.
    EXPECT_NEAR(local.size.x, 864.0f - 40.0f, 1e-3f);
    EXPECT_NEAR(local.size.y, 384.0f + 20.0f, 1e-3f);
    EXPECT_NEAR(local.min.x, -0.25f * local.size.x, 1e-3f);
    // offsetMin runs from anchorMin to the bottom-left corner, offsetMax from anchorMax to the top right.
    EXPECT_NEAR(rect.GetOffsetMin().x, 10.0f - 0.25f * -40.0f, 1e-3f);
    // Of the 20 added to the height, half lies above the pivot at 0.5, so the top is 10 above its
    // anchor.
    EXPECT_NEAR(rect.GetOffsetMax().y, 0.0f + 0.5f * 20.0f, 1e-3f);
    rect.SetOffsetMin({0, 0});
    rect.SetOffsetMax({0, 0});
    // With zero offsets the corners are the anchors: 0.1 * 540 = 54 and 0.2 * 960 = 192, then 0.8
    // * 540 = 432 wide and 0.2 * 960 = 192 high.
    ExpectRect(rect.GetScreenRect(), 54, 192, 432, 192);
}

TEST_F(UILayout, AnchorChangesKeepTheAnchoredPositionAndMoveTheTransform) {
    hl::Canvas& canvas = MakeCanvas();
    hl::RectTransform& rect = MakeRect(canvas, "Panel", glm::vec2(0.5f), glm::vec2(0.5f), {100, 50}, {200, 200});
    EXPECT_EQ(rect.GetScreenPoint(), glm::vec2(640, 1010));
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 0});
    EXPECT_EQ(rect.GetAnchoredPosition(), glm::vec2(100, 50));
    // No frame has run since the anchors changed, so the Transform has to follow without one.
    EXPECT_EQ(glm::vec2(rect.GetTransform().GetPosition()), glm::vec2(100, 50));
    // Sliding both anchors to a point off the screen takes the panel off the screen.
    rect.SetAnchorMin({0.5f, 2.0f});
    // Until this call the lower anchor lies above the upper one, at 2 against 0; the result must
    // not depend on that moment in between.
    rect.SetAnchorMax({0.5f, 2.0f});
    EXPECT_EQ(rect.GetScreenPoint(), glm::vec2(640, 3890));
}

TEST_F(UILayout, AWindowResizeKeepsAnchoredElementsInPlaceOnTheirAnchors) {
    hl::Canvas& canvas = MakeCanvas();
    hl::RectTransform& corner = MakeRect(canvas, "Corner", {1, 1}, {1, 1}, {-50, -50}, {100, 100});
    runtime.RunFrames(1);
    EXPECT_EQ(corner.GetTransform().GetPosition(), glm::vec3(1030, 1870, 0));
    hl::Screen::SetSize({720, 1280});
    runtime.RunFrames(1);
    // Read straight from the Transform: the frame's layout moved it.
    const float scale = 720.0f / 1080.0f;
    EXPECT_NEAR(corner.GetTransform().GetPosition().x, 720 - 50 * scale, 1e-3f);
    EXPECT_NEAR(corner.GetTransform().GetPosition().y, 1280 - 50 * scale, 1e-3f);
    EXPECT_EQ(corner.GetAnchoredPosition(), glm::vec2(-50, -50));
}

TEST_F(UILayout, RotationTurnsTheHitAreaAboutThePivot) {
    hl::Canvas& canvas = MakeCanvas();
    hl::Image& bar = MakeImage(canvas, "Bar", {0, 0}, 100);
    hl::RectTransform& rect = *bar.GetComponent<hl::RectTransform>();
    rect.SetSizeDelta({400, 20});
    // 400 x 20 about (540, 960), turned upright: it now covers x 530 to 550 and y 760 to 1160.
    bar.GetTransform().SetLocalEulerAngles({0, 0, 90});
    const std::vector<hl::UIElement> elements = hl::CollectUIElements(scene());
    ASSERT_EQ(elements.size(), 1u);
    EXPECT_NEAR(elements[0].placement.rotation, 90.0f, 1e-3f);
    EXPECT_TRUE(hl::PlacementContains(elements[0].placement, {540, 960 + 150}));   // along the turned bar
    EXPECT_FALSE(hl::PlacementContains(elements[0].placement, {540 + 150, 960}));  // where it lay before
}

// A canvas at the reference size (one pixel a unit): "Panel", 400 x 400 in
// the middle, filled by the image "Fill" (its pivot at its bottom left, so
// that its transform shows its size too), and "Inner" in it, 10 in from
// each edge (its pivot at its top right); "Row", a layout group of the
// images "A" and "B" (100 wide each); "Spare", an image outside the
// canvas; "Hidden", an inactive image below the panel.
struct LayoutParts {
    hl::Canvas& canvas;
    hl::RectTransform& panel;
    hl::Image& fill;
    hl::HorizontalLayoutGroup& row;
    hl::Image& spare;
    hl::Image& hidden;
};

struct LayoutChangeCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table capture nothing and reach the scene
    // only through the parts or static calls.
    void (*change)(LayoutParts& parts);
    const char* element;     // the element looked at afterwards
    hl::PixelRect expected;  // its rectangle; a zero width: it is not listed
};

// The layout is kept while nothing it reads changes; every change it reads
// shows in the very next list of elements.
TEST_F(UILayout, EveryChangeShowsInTheNextLayout) {
    const hl::PixelRect gone{0, 0, 0, 0};
    // The first case changes nothing: the panel is 400 x 400 around (540, 960), so its corner is
    // at (340, 760), and Fill covers it. Many cases change the panel and look at an element below
    // it, so the change has to travel down to children that were not touched themselves.
    const LayoutChangeCase cases[] = {
        {"nothing", [](LayoutParts&) {}, "Fill", {340, 760, 400, 400}},
        {"panel size",
         [](LayoutParts& p) {
             p.panel.SetSizeDelta({200, 100});
         },
         "Fill",
         {440, 910, 200, 100}},
        {"panel pivot",
         [](LayoutParts& p) {
             // The anchored position stays (0, 0), so the new pivot, the lower left corner, comes
             // to the canvas's centre and the panel moves up and right by 200.
             p.panel.SetPivot({0, 0});
         },
         "Fill",
         {540, 960, 400, 400}},
        {"panel anchors",
         [](LayoutParts& p) {
             p.panel.SetAnchorMin({0, 0});
             p.panel.SetAnchorMax({0, 0});
         },
         "Fill",
         {-200, -200, 400, 400}},
        {"panel moved",
         [](LayoutParts& p) {
             p.panel.GetTransform().SetLocalPosition({100, 0, 0});
         },
         "Fill",
         {440, 760, 400, 400}},
        {"panel scaled",
         [](LayoutParts& p) { p.panel.GetTransform().SetLocalScale(glm::vec3(0.5f)); },
         "Fill",
         {440, 860, 200, 200}},
        {"screen size",
         [](LayoutParts&) {
             hl::Screen::SetSize({540, 960});
         },
         "Fill",
         {170, 380, 200, 200}},
        {"canvas reference",
         [](LayoutParts& p) {
             p.canvas.referenceResolution = {2160, 3840};
         },
         "Fill",
         {440, 860, 200, 200}},
        {"row spacing", [](LayoutParts& p) { p.row.spacing = 50; }, "B", {100 + 50, 1820, 100, 100}},
        {"row padding",
         [](LayoutParts& p) {
             p.row.padding = {30, 0, 0, 0};
         },
         "A",
         {30, 1820, 100, 100}},
        {"panel size, two levels down",
         [](LayoutParts& p) {
             // Inner stays 10 in from each edge of Fill, which fills the panel at (440, 910): 200
             // - 20 = 180 by 100 - 20 = 80 from (450, 920).
             p.panel.SetSizeDelta({200, 100});
         },
         "Inner",
         {450, 920, 180, 80}},
        {"row item resized",
         [](LayoutParts& p) {
             p.row.GetTransform().GetChild(0).GetGameObject().GetComponent<hl::RectTransform>()->SetSizeDelta(
                 {150, 100});
         },
         "B",
         {150, 1820, 100, 100}},
        {"canvas moved off its place",
         [](LayoutParts& p) {
             // The expected rectangle is the unchanged one: the layout puts the canvas back in its
             // place.
             p.canvas.GetTransform().SetPosition({0, 0, 0});
         },
         "Fill",
         {340, 760, 400, 400}},
        {"row order",
         [](LayoutParts& p) { p.row.GetTransform().GetChild(1).SetAsFirstSibling(); },
         "B",
         {0, 1820, 100, 100}},
        {"row item hidden",
         [](LayoutParts& p) { p.row.GetTransform().GetChild(0).GetGameObject().SetActive(false); },
         "B",
         {0, 1820, 100, 100}},
        {"image moved below an unchanged panel",
         [](LayoutParts& p) {
             // Fill's pivot is its lower left corner, at (-200, -200) from the panel's centre, so
             // this moves it 100 to the right. The panel itself is untouched, so the layout must
             // not stop at it when it looks for changes.
             p.fill.GetTransform().SetLocalPosition({-100, -200, 0});
         },
         "Fill",
         {440, 760, 400, 400}},
        {"image moved below an unchanged panel, what is below it",
         [](LayoutParts& p) {
             p.fill.GetTransform().SetLocalPosition({-100, -200, 0});
         },
         "Inner",
         {450, 770, 380, 380}},
        {"image added to the panel",
         [](LayoutParts& p) { p.panel.GetGameObject().AddComponent<hl::Image>(); },
         "Panel",
         {340, 760, 400, 400}},
        {"image switched off", [](LayoutParts& p) { p.fill.SetEnabled(false); }, "Fill", gone},
        {"panel inactive", [](LayoutParts& p) { p.panel.GetGameObject().SetActive(false); }, "Fill", gone},
        {"image destroyed", [](LayoutParts& p) { hl::Destroy(p.fill.GetGameObject()); }, "Fill", gone},
        {"inactive image shown",
         [](LayoutParts& p) { p.hidden.GetGameObject().SetActive(true); },
         "Hidden",
         {490, 910, 100, 100}},
        {"image brought below the panel",
         [](LayoutParts& p) { p.spare.GetTransform().SetParent(&p.panel.GetTransform(), false); },
         "Spare",
         {490, 910, 100, 100}},
    };
    for (const LayoutChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // One of the cases leaves the screen at half size.
        hl::Screen::SetSize({1080, 1920});
        hl::Canvas& canvas = MakeCanvas();
        hl::RectTransform& panel = MakeRect(canvas, "Panel", glm::vec2(0.5f), glm::vec2(0.5f), {0, 0}, {400, 400});
        hl::RectTransform& fill = MakeRect(panel, "Fill", {0, 0}, {1, 1}, {0, 0}, {0, 0}, {0, 0});
        // The pivot is the top right corner, 10 in from Fill's; the size of -20 then puts the
        // opposite corner 10 in as well.
        MakeRect(fill, "Inner", {0, 0}, {1, 1}, {-10, -10}, {-20, -20}, {1, 1})
            .GetGameObject()
            .AddComponent<hl::Image>();
        // Stretched along the top: 200 high with its centre 100 below the top edge, so it covers y
        // 1720 to 1920. Its items are 100 high and lie at its top, from 1820.
        hl::RectTransform& rowRect = MakeRect(canvas, "Row", {0, 1}, {1, 1}, {0, -100}, {0, 200});
        hl::HorizontalLayoutGroup& row = *rowRect.GetGameObject().AddComponent<hl::HorizontalLayoutGroup>();
        MakeImage(rowRect, "A", {0, 0}, 100);
        MakeImage(rowRect, "B", {0, 0}, 100);
        hl::GameObject& spare = *scene().CreateObject("Spare");
        spare.AddComponent<hl::RectTransform>()->SetSizeDelta({100, 100});
        hl::Image& hidden = MakeImage(panel, "Hidden", {0, 0}, 100);
        hidden.GetGameObject().SetActive(false);
        LayoutParts parts{
            canvas, panel, *fill.GetGameObject().AddComponent<hl::Image>(), row, *spare.AddComponent<hl::Image>(),
            hidden};
        runtime.RunFrames(1);

        // Laid out once, a layout with nothing changed moves nothing at all.
        hl::CollectUIElements(scene());
        // The latest stamp over all Transforms: if the second layout moves one, the comparison
        // below fails.
        const std::uint64_t stamp = hl::Transform::LatestStamp();
        hl::UpdateUILayout(scene());
        hl::CollectUIElements(scene());
        EXPECT_EQ(hl::Transform::LatestStamp(), stamp);

        c.change(parts);
        // The frame's layout first, which walks only where something changed:
        // its placement shows in the transform (at the element's pivot).
        hl::UpdateUILayout(scene());
        if (c.expected.width != 0.0f) {
            hl::Transform* laidOut = scene().GetRootObjects().front()->GetTransform().Find(c.element);
            ASSERT_NE(laidOut, nullptr);
            // A Transform lies at the element's pivot, not at its corner: for Inner at (450, 920,
            // 180, 80) with pivot (1, 1) that is (630, 1000).
            const glm::vec2 pivot = laidOut->GetGameObject().GetComponent<hl::RectTransform>()->GetPivot();
            uitest::ExpectPoint(glm::vec2(laidOut->GetPosition()), c.expected.x + c.expected.width * pivot.x,
                                c.expected.y + c.expected.height * pivot.y);
        }
        const hl::UIElement* found = nullptr;
        for (const hl::UIElement& element : hl::CollectUIElements(scene())) {
            if (element.object->GetName() == c.element) {
                found = &element;
            }
        }
        if (c.expected.width == 0.0f) {
            EXPECT_EQ(found, nullptr);
        } else if (found == nullptr) {
            // Not fatal, so the objects below are still destroyed and the remaining cases run.
            ADD_FAILURE() << c.element << " is not listed";
        } else {
            ExpectRect(found->placement.rect, c.expected.x, c.expected.y, c.expected.width, c.expected.height);
        }
        hl::Destroy(canvas.GetGameObject());
        // Spare is a root object and doesn't go with the canvas, except in the last case, where it
        // has been moved below the panel.
        hl::Destroy(spare);
        runtime.RunFrames(1);
    }
}

// What the list of elements should hold: the enabled images of the active
// objects below `object`, depth first, where their rectangles say they are.
struct Listed {
    std::string name;
    hl::PixelRect rect;
};

// Walks the objects themselves and asks each rectangle for its place, so it doesn't use the list
// it is compared with. An object's own images come before those of its children, in child order;
// the test compares entry by entry, so this order is part of the check. An object with an enabled
// image needs a RectTransform.
void ListImages(hl::GameObject& object, std::vector<Listed>& listed) {
    // A destroyed object stays in the tree until destruction runs, so it is left out here by its
    // flag, with everything below it.
    if (object.IsDestroyed() || !object.IsActiveInHierarchy()) {
        return;
    }
    for (const auto& component : object.GetAllComponents()) {
        const auto* image = dynamic_cast<const hl::Image*>(component.get());
        if (image != nullptr && !image->IsDestroyed() && image->IsEnabled()) {
            listed.push_back({object.GetName(), object.GetComponent<hl::RectTransform>()->GetScreenRect()});
        }
    }
    const hl::Transform& transform = object.GetTransform();
    for (int i = 0; i < transform.GetChildCount(); ++i) {
        ListImages(transform.GetChild(i).GetGameObject(), listed);
    }
}

// Changes one after another, each on what the ones before left, in the
// order a frame brings them (the end of a frame included): after each the
// list holds what the objects hold, and the graphics are where their
// rectangles are.
TEST_F(UILayout, AfterEachOfAChainOfChangesTheListIsWhatTheObjectsHold) {
    hl::Canvas& canvas = MakeCanvas();
    // A strip across the bottom, y 0 to 200, with its pivot at (540, 100).
    hl::RectTransform& header = MakeRect(canvas, "Header", {0, 0}, {1, 0}, {0, 100}, {0, 200});
    MakeImage(header, "Money", {300, 0}, 80);
    hl::RectTransform& panel = MakeRect(canvas, "Panel", glm::vec2(0.5f), glm::vec2(0.5f), {0, 200}, {400, 400});
    MakeImage(panel, "Icon", {-100, 0}, 100);
    hl::Image& badge = MakeImage(panel, "Badge", {100, 0}, 100);
    hl::RectTransform& row = MakeRect(canvas, "Row", {0, 1}, {1, 1}, {0, -100}, {0, 200});
    row.GetGameObject().AddComponent<hl::HorizontalLayoutGroup>();
    hl::Image& first = MakeImage(row, "First", {0, 0}, 100);
    MakeImage(row, "Second", {0, 0}, 100);
    runtime.RunFrames(1);

    // Filled by the first step. Coin 0 is destroyed in the third and gone after the fourth, so
    // later steps must not use its pointer.
    std::vector<hl::Image*> coins;
    const auto coin = [&coins](const int i) { return &coins[static_cast<std::size_t>(i)]->GetGameObject(); };
    struct Step {
        const char* name;
        std::function<void()> change;
    };
    // The order matters: a step relies on the state the earlier ones left, so moving or removing
    // one changes what the later ones test. Destruction is a step of its own, so the list is
    // checked both with the coin only marked as destroyed and after it has gone.
    const Step steps[] = {
        {"coins come below the header",
         [&] {
             for (int i = 0; i < 3; ++i) {
                 coins.push_back(
                     &MakeImage(header, "Coin" + std::to_string(i), {-200.0f + 50.0f * static_cast<float>(i), 0}, 40));
             }
         }},
        {"a coin flies",
         [&] {
             coin(1)->GetTransform().SetLocalPosition({10, 300, 0});
         }},
        {"a coin lands", [&] { hl::Destroy(*coin(0)); }},
        {"the frame ends", [&] { scene().RunDestruction(); }},
        {"a coin is switched off", [&] { coins[2]->SetEnabled(false); }},
        {"a coin goes to the row", [&] { coin(2)->GetTransform().SetParent(&row.GetTransform(), false); }},
        {"a row item is hidden", [&] { first.GetGameObject().SetActive(false); }},
        {"and shown again", [&] { first.GetGameObject().SetActive(true); }},
        {"the panel is hidden", [&] { panel.GetGameObject().SetActive(false); }},
        {"the header moves",
         [&] {
             // Counted from the canvas's centre, so the header's pivot rises from y 100 to 960 -
             // 500 = 460, and Money and Coin1 go with it.
             header.GetTransform().SetLocalPosition({0, -500, 0});
         }},
        {"the panel is shown again, grown",
         [&] {
             panel.GetGameObject().SetActive(true);
             panel.SetSizeDelta({600, 400});
         }},
        {"an image is switched off", [&] { badge.SetEnabled(false); }},
        {"an image is added to the header", [&] { header.GetGameObject().AddComponent<hl::Image>(); }},
        {"the last coin goes first", [&] { coin(1)->GetTransform().SetAsFirstSibling(); }},
        {"the image is switched on, and the panel scaled",
         [&] {
             badge.SetEnabled(true);
             panel.GetTransform().SetLocalScale(glm::vec3(0.5f));
         }},
        {"a frame passes", [&] { runtime.RunFrames(1); }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        hl::UpdateUILayout(scene());
        std::vector<Listed> expected;
        ListImages(canvas.GetGameObject(), expected);
        const std::vector<hl::UIElement>& elements = hl::CollectUIElements(scene());
        // Has to stop the test on a mismatch, since the loop reads both lists by the same index.
        // After the first step both hold eight images: Money, three coins, Icon, Badge, First and
        // Second.
        ASSERT_EQ(elements.size(), expected.size());
        for (std::size_t i = 0; i < elements.size(); ++i) {
            EXPECT_EQ(elements[i].object->GetName(), expected[i].name);
            const hl::PixelRect& rect = expected[i].rect;
            ExpectRect(elements[i].placement.rect, rect.x, rect.y, rect.width, rect.height);
        }
    }
}

}  // namespace
