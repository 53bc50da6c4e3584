#pragma once

#include <glm/vec4.hpp>

#include "engine/scene/Component.h"

namespace hl {
class Camera;
}

namespace huelink {

// Colours the camera's background by the loop level.
class ThemeManager : public hl::Component {
public:
    void Awake() override;
    void Start() override;
    glm::vec4 GetThemeByLevel() const;
    static glm::vec4 GetThemeByLoopLevel(int loopLevel);

private:
    hl::Ref<hl::Camera> _camera;
};

}  // namespace huelink
