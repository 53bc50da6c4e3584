/*
 * Sets up a runtime for UI tests and gives them helpers to build canvases, rectangles and images
 * in code, to click and to compare pixel rectangles. UITest's constructor makes the runtime; its
 * SetUp then puts the shared state (registered types, content root, screen size, pointer log) in a
 * known condition before each test. ClickTarget counts calls and PointerLog records events, so
 * tests can see what the UI called.
 */
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/TweenManager.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/MethodRegistry.h"
#include "engine/content/Resources.h"
#include "engine/content/Time.h"
#include "engine/content/World.h"
#include "engine/graphics/Screen.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services_fresh.h"

namespace uitest {

// A target for buttons bound in content.
class ClickTarget : public hl::Component {
public:
    int count = 0;
    void Count() { ++count; }
};

// Records the UI pointer events it handles as "down:Name" / "up:Name".
class PointerLog : public hl::Component {
public:
    static std::vector<std::string>& Events() {
        // One list shared by all instances, so it shows the order of events across objects; it
        // outlives a test, which is why SetUp clears it.
        static std::vector<std::string> events;
        return events;
    }
    bool HandlesPointer(hl::PointerEventType type) const override {
        return type == hl::PointerEventType::UIDown || type == hl::PointerEventType::UIUp;
    }
    void OnUIPointerDown(const hl::PointerEventData&) override {
        Events().push_back("down:" + GetGameObject().GetName());
    }
    void OnUIPointerUp(const hl::PointerEventData&) override { Events().push_back("up:" + GetGameObject().GetName()); }
};

// Content names the type and its method by these strings, so this has to run before a scene that
// uses them is loaded.
inline void RegisterTypes() {
    hl::ComponentRegistry::Register<ClickTarget>("UiClickTarget");
    hl::MethodRegistry::Register<ClickTarget>("UiClickTarget.Count", &ClickTarget::Count);
}

inline hl::RuntimeSettings Headless(const glm::ivec2& size) {
    hl::RuntimeSettings settings;
    settings.size = size;
    return settings;
}

// A headless runtime on a 1080 x 1920 screen with the UI test content.
class UITest : public test::FreshServices {
protected:
    UITest() : runtime(Headless({1080, 1920})) {}

    void SetUp() override {
        RegisterTypes();
        hl::Resources::SetContentRoot(std::string(HUELINK_SOURCE_DIR) + "/tests/engine/data/ui");
        // Tests change the static screen size, so each one starts again from 1080 x 1920.
        hl::Screen::SetSize({1080, 1920});
        PointerLog::Events().clear();
    }
    hl::Scene& scene() { return runtime.GetEngine().GetScene(); }

    hl::Canvas& MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0, float match = 0.0f) {
        hl::GameObject& object = *scene().CreateObject(name);
        hl::Canvas& canvas = *object.AddComponent<hl::Canvas>();
        canvas.sortingOrder = sortingOrder;
        canvas.matchWidthOrHeight = match;
        return canvas;
    }

    // The size is added to the span between the anchors: with both anchors at one point it is the
    // size itself, with anchors (0, 0) and (1, 1) a size of -20 leaves the rectangle 20 units
    // smaller than its parent.
    hl::RectTransform& MakeRect(hl::Component& parent, const std::string& name, const glm::vec2& anchorMin,
                                const glm::vec2& anchorMax, const glm::vec2& position, const glm::vec2& size,
                                const glm::vec2& pivot = glm::vec2(0.5f)) {
        hl::GameObject& object = *scene().CreateObject(name, &parent.GetTransform());
        hl::RectTransform& rect = *object.AddComponent<hl::RectTransform>();
        rect.SetAnchorMin(anchorMin);
        rect.SetAnchorMax(anchorMax);
        rect.SetPivot(pivot);
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        return rect;
    }

    // A centred square image of `size` at `position` from the parent's centre.
    hl::Image& MakeImage(hl::Component& parent, const std::string& name, const glm::vec2& position, float size) {
        hl::RectTransform& rect = MakeRect(parent, name, glm::vec2(0.5f), glm::vec2(0.5f), position, glm::vec2(size));
        return *rect.GetGameObject().AddComponent<hl::Image>();
    }

    void Click(const glm::vec2& point) {
        runtime.GetPointer().Click(point);
        // The frames let the press and the release be handled, so a test can check the result
        // right after.
        runtime.RunFrames(2);
    }

    // A test class's own members, such as Refs to scene objects, are destroyed before this
    // runtime.
    hl::Runtime runtime;
};

inline void ExpectRect(const hl::PixelRect& rect, float x, float y, float width, float height) {
    // In pixels; it takes up float rounding in results such as 1920 / 10.8.
    constexpr float kTolerance = 1e-2f;
    EXPECT_NEAR(rect.x, x, kTolerance);
    EXPECT_NEAR(rect.y, y, kTolerance);
    EXPECT_NEAR(rect.width, width, kTolerance);
    EXPECT_NEAR(rect.height, height, kTolerance);
}

inline void ExpectPoint(const glm::vec2& point, float x, float y) {
    constexpr float kTolerance = 1e-2f;
    EXPECT_NEAR(point.x, x, kTolerance);
    EXPECT_NEAR(point.y, y, kTolerance);
}

}  // namespace uitest
