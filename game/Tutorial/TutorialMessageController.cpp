#include "Tutorial/TutorialMessageController.h"

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"

namespace huelink {

namespace {
constexpr float kLeaveDelay = 1.0f;
}  // namespace

void TutorialMessageController::Update() {
    // A later tap asks again; the first removal still comes first.
    if (hl::Input::GetMouseButtonDown(0)) {
        GetScene().Destroy(GetGameObject(), kLeaveDelay);
    }
}

}  // namespace huelink
