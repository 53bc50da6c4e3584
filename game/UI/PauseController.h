#pragma once

#include <memory>

#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace huelink {

// The pause button: time scale 0 or 1, its icon, and the pause popup.
class PauseController : public hl::Component {
public:
    hl::Ref<hl::Image> imageButton;
    hl::Ref<hl::GameObject> pausePopup;
    std::shared_ptr<hl::Sprite> pauseIcon;
    std::shared_ptr<hl::Sprite> playIcon;

    void OnPause();
    bool IsPause() const { return _isPause; }

    void Start() override;
    void Fields(hl::FieldVisitor& visitor) override;

private:
    bool _isPause = false;
};

}  // namespace huelink
