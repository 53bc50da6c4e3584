#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace hl {

class InputState;
class Scene;

// Sends the pointer's press, release, enter and exit to the objects of the
// colliders under it (see Physics.h for the rules).
class ColliderPointerSystem {
public:
    explicit ColliderPointerSystem(const InputState& input) : _input(input) {}

    void Step(Scene& scene);

private:
    const InputState& _input;
    Ref<GameObject> _hovered;  // the object under the pointer last frame
    Ref<GameObject> _pressed;  // the object that got the press, until the release
};

}  // namespace hl
