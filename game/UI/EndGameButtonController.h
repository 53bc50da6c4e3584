#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace huelink {

// The give-up button that slides in when the queue is used up; once in, a
// click loses the level.
class EndGameButtonController : public hl::Component {
public:
    // Slides in; armed when the slide has ended.
    void Show();
    // Disarmed at once, then slides out.
    void Hide();
    void OnClick();
    // In and armed: a click loses the level.
    bool IsShow() const { return _isShow; }

    void Awake() override;
    void Start() override;

private:
    hl::Ref<hl::RectTransform> _rectTransform;
    bool _isShow = false;
    hl::Ref<hl::Button> _button;
};

}  // namespace huelink
