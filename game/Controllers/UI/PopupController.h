#pragma once

#include "engine/anim/Sequence.h"
#include "engine/anim/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace huelink {

// Base of the popups: open slides the panel down into view, close slides it
// up out of view; the subclass hears when each slide has ended. A slide
// started while the other runs stops it where it stands: only the last one
// ends, so an open during the close slide ends open.
class PopupController : public hl::Component {
public:
    hl::Ref<hl::RectTransform> content;
    hl::Ref<hl::Button> closeButton;

    virtual void Open();
    void Close();
    virtual void OnClosed() = 0;
    virtual void OnOpened() = 0;

    void Start() override;
    void OnDestroy() override;
    void Fields(hl::FieldVisitor& visitor) override;

protected:
    PopupController() = default;

private:
    // The panel's two anchors moving together to their ends.
    hl::Sequence& Slide(const glm::vec2& anchorMin, const glm::vec2& anchorMax);

    hl::TweenHandle _slide;
};

}  // namespace huelink
