/*
 * Flips between paused and running on each press, changing time scale, icon and popup together in
 * OnPause. Start loads the two icons and hooks the press.
 */
#include "UI/PauseController.h"

#include "engine/content/FieldVisitor.h"
#include "engine/content/Resources.h"
#include "engine/content/Time.h"
#include "engine/ui/Button.h"

namespace huelink {

void PauseController::Start() {
    pauseIcon = hl::Resources::Load<hl::Sprite>("Images/icon-pause");
    playIcon = hl::Resources::Load<hl::Sprite>("Images/icon-play");
    // Content wires in only the image, so the button is looked up from it through its parents.
    if (const hl::Ref<hl::Button> button = imageButton->GetComponentInParent<hl::Button>(true)) {
        button->AddListener([this] { OnPause(); });
    }
}

void PauseController::OnPause() {
    _isPause = !_isPause;
    if (_isPause) {
        hl::Time::SetTimeScale(0.0f);
        imageButton->sprite = playIcon;
        // The popup is shown and hidden by scale alone; its active state is not touched.
        pausePopup->GetTransform().SetLocalScale(glm::vec3(1.0f));
    } else {
        hl::Time::SetTimeScale(1.0f);
        imageButton->sprite = pauseIcon;
        pausePopup->GetTransform().SetLocalScale(glm::vec3(0.0f));
    }
}

void PauseController::Fields(hl::FieldVisitor& visitor) {
    visitor.Field("imageButton", imageButton);
    visitor.Field("pausePopup", pausePopup);
}

}  // namespace huelink
