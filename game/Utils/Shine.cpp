#include "Utils/Shine.h"

#include "UI/ButtonCustom.h"
#include "engine/anim/Tweens.h"
#include "engine/content/Resources.h"
#include "engine/scene/Instantiate.h"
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
    band.SetLocalPosition(start);
    const float end = start.x + buttonWidth + bandWidth;
    hl::Tweens::NewSequence()
        .AppendInterval(kPause)
        .Append(hl::Tweens::To<float>([&band] { return band.GetLocalPosition().x; },
                                      [&band](const float x) {
                                          glm::vec3 p = band.GetLocalPosition();
                                          p.x = x;
                                          band.SetLocalPosition(p);
                                      },
                                      end, kSweep)
                    .SetEase(hl::Ease::Linear))
        .SetEase(hl::Ease::Linear)
        .SetLoops(-1, hl::LoopType::Restart)
        .SetTarget(_shine->Watch());
}

void Shine::OnDestroy() {
    if (_shine) {
        GetScene().Destroy(*_shine);
    }
}
