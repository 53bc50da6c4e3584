#include "engine/ui/UI.h"

#include <memory>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/scene/PointerDispatch.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UILayout.h"

namespace hl {

namespace {

// The nearest button at or above `hit` that takes clicks.
Ref<Button> FindButton(GameObject& hit) {
    for (Transform* t = &hit.GetTransform(); t != nullptr; t = t->GetParent()) {
        for (const Ref<Button>& button : t->GetGameObject().GetComponents<Button>()) {
            if (button->IsActiveAndEnabled()) {
                return button;
            }
        }
    }
    return {};
}

// The object of the top-most raycast-target graphic under a screen point,
// or nullptr.
GameObject* TopHit(Scene& scene, const glm::vec2& screenPoint) {
    const std::vector<UIElement>& elements = CollectUIElements(scene);
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        if (it->graphic->raycastTarget && PlacementContains(it->placement, screenPoint)) {
            return it->object;
        }
    }
    return nullptr;
}

// What the UI pointer holds between a down and its up, and where the
// pointer stood at the last walk.
struct PointerPress {
    Ref<GameObject> pressed;
    Ref<Button> button;
    bool walked = false;
    glm::vec2 position{0.0f};
};

void RunPointer(Scene& scene, InputState& input, PointerPress& press) {
    const glm::vec2 position = input.PointerPosition();
    // A still pointer without a press or a release has nothing to tell the
    // UI: the layout is brought in line, and the over-UI mark stays.
    if (press.walked && position == press.position && !input.PointerDown() && !input.PointerUp()) {
        UpdateUILayout(scene);
        return;
    }
    press.walked = true;
    press.position = position;
    GameObject* const hit = TopHit(scene, position);
    input.SetPointerOverUI(hit != nullptr);
    // Held across the events: one of them may destroy it.
    const Ref<GameObject> top(hit);
    const PointerEventData data{position};
    if (input.PointerDown()) {
        press.pressed.Reset();
        press.button.Reset();
        if (hit != nullptr) {
            press.pressed = top;
            press.button = FindButton(*top);
            SendPointerEvent(*top, PointerEventType::UIDown, data);
        }
    }
    if (input.PointerUp()) {
        const PointerPress released = press;
        press.pressed.Reset();
        press.button.Reset();
        if (released.pressed) {
            SendPointerEvent(*released.pressed, PointerEventType::UIUp, data);
        }
        // Clicked when the release is over the pressed button.
        if (released.button && top) {
            const Ref<Button> over = FindButton(*top);
            if (over.Get() == released.button.Get()) {
                released.button->Click();
            }
        }
    }
}

}  // namespace

void RegisterUITypes() {
    RegisterSpriteLoader();
    RegisterTextAnchor();
    ComponentRegistry::Register<Canvas>("Canvas");
    ComponentRegistry::Register<RectTransform>("RectTransform");
    ComponentRegistry::Register<Image>("Image");
    ComponentRegistry::Register<Text>("Text");
    ComponentRegistry::Register<Button>("Button");
    ComponentRegistry::Register<Slider>("Slider");
    ComponentRegistry::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
}

void InstallUI(Engine& engine, InputState& input) {
    auto press = std::make_shared<PointerPress>();
    engine.AddSystem(FramePhase::UIPointer,
                     [&engine, &input, press](float) { RunPointer(engine.GetScene(), input, *press); });
}

void BuildUIDraws(Scene& scene, RenderList& frame) {
    frame.ui.clear();
    for (const UIElement& element : CollectUIElements(scene)) {
        if (element.graphic->color.a <= 0.0f) {
            continue;
        }
        // Scaled to nothing (a popup waiting to grow): no stray pixel.
        const PixelRect& rect = element.placement.rect;
        if (element.placement.scale <= 0.0f || rect.width <= 0.0f || rect.height <= 0.0f) {
            continue;
        }
        element.graphic->AddDraws(element.placement, frame.ui);
    }
}

std::vector<Ref<GameObject>> RaycastUI(Scene& scene, const glm::vec2& screenPoint) {
    std::vector<Ref<GameObject>> hits;
    const std::vector<UIElement>& elements = CollectUIElements(scene);
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        if (it->graphic->raycastTarget && PlacementContains(it->placement, screenPoint)) {
            if (hits.empty() || hits.back().Get() != it->object) {
                hits.emplace_back(it->object);
            }
        }
    }
    return hits;
}

bool IsPointerOverUI() {
    Engine* engine = Engine::TryCurrent();
    if (engine == nullptr || Input::State() == nullptr) {
        return false;
    }
    return TopHit(engine->GetScene(), Input::MousePosition()) != nullptr;
}

}  // namespace hl
