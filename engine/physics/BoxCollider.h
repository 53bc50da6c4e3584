#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/physics/OrientedBox.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace hl {

// A box in the object's local space that takes pointer presses and raises
// trigger contacts (see Physics.h for the rules). Switch it with SetEnabled.
class BoxCollider : public Component {
public:
    // Content sizes go from 0 to this on each axis; a negative size is refused.
    static constexpr float kMaxSize = 1.0e6f;

    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};
    bool isTrigger = false;

    BoxCollider();

    // Enabled, on an active object, and not destroyed.
    bool IsOn() const;

    // The box in world space, through the object's local-to-world matrix;
    // kept while the pose, centre and size stay.
    const OrientedBox& WorldBox() const {
        if (!IsBoxCurrent()) {
            MakeWorldBox();
        }
        return _worldBox;
    }
    // Smallest and largest world corner of WorldBox(), and a number that
    // changes whenever WorldBox() does (no two boxes share one).
    struct Bounds {
        glm::vec3 min{0.0f};
        glm::vec3 max{0.0f};
        std::uint64_t version = 0;
    };
    const Bounds& WorldBounds() const {
        if (!IsBoxCurrent()) {
            MakeWorldBox();
        }
        return _worldBounds;
    }

    // Increases with every collider made: the order of its events.
    std::uint64_t CreationIndex() const { return _creationIndex; }

    void Fields(FieldVisitor& visitor) override;

private:
    // The kept box was made with the pose, centre and size of now.
    bool IsBoxCurrent() const {
        return GetGameObject().GetTransform().GetPoseStamp() == _boxStamp && center == _boxCenter && size == _boxSize;
    }
    void MakeWorldBox() const;

    std::uint64_t _creationIndex;
    mutable std::uint64_t _boxStamp = 0;  // the pose stamp the box was made at
    mutable glm::vec3 _boxCenter{0.0f};
    mutable glm::vec3 _boxSize{0.0f};
    mutable OrientedBox _worldBox;
    mutable Bounds _worldBounds;
};

}  // namespace hl
