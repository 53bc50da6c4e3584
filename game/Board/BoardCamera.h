#pragma once

#include <glm/vec2.hpp>

#include "engine/scene/Component.h"

namespace hl {
class Camera;
}

namespace huelink {

// On the main camera: frames the board in its band of the screen and puts
// the deck in its own, again whenever the screen changes size. The deck's
// groups move with it, their return points too.
class BoardCamera : public hl::Component {
public:
    void Awake() override;
    void Start() override;
    void Update() override;

    // Frames for the screen as it is now.
    void Frame();

private:
    hl::Ref<hl::Camera> _camera;
    glm::ivec2 _framedSize{0, 0};
};

}  // namespace huelink
