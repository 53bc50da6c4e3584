#pragma once

#include <functional>

namespace huelink {

// A full screen that can be shown and hidden.
class IMenuController {
public:
    virtual ~IMenuController() = default;

    virtual void Show(bool isAnimate) = 0;
    // Calls onHide (when given) once the screen is hidden.
    virtual void Hide(std::function<void()> onHide) = 0;
};

}  // namespace huelink
