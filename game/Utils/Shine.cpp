#include "Utils/Shine.h"

#include <algorithm>
#include <memory>

#include "UI/ButtonCustom.h"
#include "engine/anim/Tweens.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr float kPause = 1.5f;
constexpr float kSweep = 0.65f;

float Width(hl::GameObject& object) {
    const hl::Ref<hl::RectTransform> rect = object.GetComponent<hl::RectTransform>();
    return rect ? rect->GetRect().size.x : 0.0f;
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
    hl::Transform& band = _shine->GetTransform();
    band.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // The sweep runs in the button's own units, so the band ends just right
    // of the button whatever the canvas scale.
    const float buttonWidth = Width(GetGameObject());
    const float bandWidth = Width(*_shine);
    const glm::vec3 start(-(buttonWidth + bandWidth) * 0.5f, 0.0f, 0.0f);
    const float end = start.x + buttonWidth + bandWidth;
    // The band is cut to the button: only the part over the button is drawn.
    const hl::Ref<hl::RectTransform> bandRect = _shine->GetComponent<hl::RectTransform>();
    auto centre = std::make_shared<float>(start.x);
    auto place = [&band, bandRect, centre, buttonWidth, bandWidth](const float x) {
        *centre = x;
        const float left = std::max(x - bandWidth * 0.5f, -buttonWidth * 0.5f);
        const float right = std::min(x + bandWidth * 0.5f, buttonWidth * 0.5f);
        const float width = std::max(right - left, 0.0f);
        if (bandRect) {
            bandRect->SetSizeDelta({width, bandRect->GetSizeDelta().y});
        }
        glm::vec3 p = band.GetLocalPosition();
        p.x = width > 0.0f ? (left + right) * 0.5f : x;
        band.SetLocalPosition(p);
    };
    place(start.x);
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
