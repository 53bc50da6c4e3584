/*
 * Caches a collider's world box and bounds, rebuilding both together when the pose stamp, centre
 * or size differs from the values last used.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/content/FieldVisitor.h"
#include "engine/scene/GameObject.h"

namespace hl {

namespace {

std::uint64_t NextCreationIndex() {
    static std::uint64_t next = 0;
    return ++next;
}

// One counter serves all colliders, so versions never repeat between them; it starts at 1, leaving
// 0 for bounds not yet made.
std::uint64_t NextBoxVersion() {
    static std::uint64_t next = 0;
    return ++next;
}

}  // namespace

BoxCollider::BoxCollider() : _creationIndex(NextCreationIndex()) {}

bool BoxCollider::IsOn() const { return !IsDestroyed() && IsEnabled() && GetGameObject().IsActiveInHierarchy(); }

void BoxCollider::MakeWorldBox() const {
    const Transform& transform = GetGameObject().GetTransform();
    _worldBox = MakeOrientedBox(transform.GetLocalToWorldMatrix(), transform.GetRotation(), center, size);
    BoundsOf(_worldBox, _worldBounds.min, _worldBounds.max);
    _worldBounds.version = NextBoxVersion();
    // IsBoxCurrent() compares against these three, so anything new that shapes the box must be
    // recorded here too.
    _boxStamp = transform.GetPoseStamp();
    _boxCenter = center;
    _boxSize = size;
}

void BoxCollider::Fields(FieldVisitor& visitor) {
    visitor.Field("center", center);
    visitor.Field("size", size, 0.0f, kMaxSize);
    visitor.Field("isTrigger", isTrigger);
}

}  // namespace hl
