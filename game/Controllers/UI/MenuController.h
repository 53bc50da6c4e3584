#pragma once

#include <functional>

#include "Models/Interfaces/IMenuController.h"
#include "engine/scene/Component.h"
#include "engine/ui/Canvas.h"

namespace huelink {

// Base of the screens: a content object switched on and off as a whole.
class MenuController : public hl::Component, public IMenuController {
public:
    hl::Ref<hl::GameObject> content;

    // Switches the content on; isAnimate is not read.
    void Show(bool isAnimate) override;
    // Switches the content off, then calls onHide when given.
    void Hide(std::function<void()> onHide) override;

    hl::Ref<hl::Canvas> GetCanvas() const { return _canvas; }

    void Awake() override;
    void Fields(hl::FieldVisitor& visitor) override;

protected:
    MenuController() = default;

private:
    hl::Ref<hl::Canvas> _canvas;
};

}  // namespace huelink
