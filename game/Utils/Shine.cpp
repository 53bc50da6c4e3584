#include "Utils/Shine.h"

#include <algorithm>
#include <memory>

#include "UI/ButtonCustom.h"
#include "engine/anim/Tweens.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"

namespace huelink {

namespace {

constexpr float kPause = 1.5f;
constexpr float kSweep = 0.65f;

glm::vec2 Size(hl::GameObject& object) {
    const hl::Ref<hl::RectTransform> rect = object.GetComponent<hl::RectTransform>();
    return rect ? rect->GetRect().size : glm::vec2(0.0f);
}

}  // namespace

void Shine::Awake() {
    _shinePrefab = hl::Resources::LoadTemplate("Prefabs/UI/Shine");
    _canvas = GetComponentInParent<hl::Canvas>(true);
    GetGameObject().AddComponent<ButtonCustom>();
}

void Shine::Start() {
    hl::Transform& button = GetTransform();
    _shine = hl::Instantiate(*_shinePrefab, &button, false);
    _shine->GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    const hl::Ref<hl::RectTransform> bandRect = _shine->GetComponent<hl::RectTransform>();
    if (!bandRect) {
        return;
    }
    // The sweep runs in the button's own units, from the button's centre
    // (where the band is anchored, whatever the button's pivot), so the band
    // ends just right of the button whatever the canvas scale.
    const glm::vec2 buttonSize = Size(GetGameObject());
    const float buttonWidth = buttonSize.x;
    const float bandWidth = Size(*_shine).x;
    const float start = -(buttonWidth + bandWidth) * 0.5f;
    const float end = start + buttonWidth + bandWidth;
    // The band is cut to the button: no taller than it, and only the part
    // over the button is drawn.
    const float height = std::min(bandRect->GetSizeDelta().y, buttonSize.y);
    auto centre = std::make_shared<float>(start);
    auto place = [bandRect, centre, buttonWidth, bandWidth, height](const float x) {
        *centre = x;
        const float left = std::max(x - bandWidth * 0.5f, -buttonWidth * 0.5f);
        const float right = std::min(x + bandWidth * 0.5f, buttonWidth * 0.5f);
        const float width = std::max(right - left, 0.0f);
        bandRect->SetSizeDelta({width, height});
        bandRect->SetAnchoredPosition({width > 0.0f ? (left + right) * 0.5f : x, 0.0f});
    };
    place(start);
    hl::Tweens::NewSequence()
        .AppendInterval(kPause)
        .Append(hl::Tweens::To<float>([centre] { return *centre; }, place, end, kSweep).SetEase(hl::Ease::Linear))
        .SetEase(hl::Ease::Linear)
        .SetLoops(-1, hl::LoopType::Restart)
        .SetTarget(_shine->Watch());
}

void Shine::OnDestroy() {
    if (_shine) {
        GetScene().Destroy(*_shine);
    }
}

}  // namespace huelink
