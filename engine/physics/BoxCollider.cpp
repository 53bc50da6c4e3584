#include "engine/physics/BoxCollider.h"

#include "engine/content/FieldVisitor.h"
#include "engine/scene/GameObject.h"

namespace hl {

namespace {

std::uint64_t NextCreationIndex() {
    static std::uint64_t next = 0;
    return ++next;
}

std::uint64_t NextBoxVersion() {
    static std::uint64_t next = 0;
    return ++next;
}

}  // namespace

BoxCollider::BoxCollider() : _creationIndex(NextCreationIndex()) {}

bool BoxCollider::IsOn() const { return !IsDestroyed() && IsEnabled() && GetGameObject().IsActiveInHierarchy(); }

void BoxCollider::UpdateWorldBox() const {
    Transform& transform = GetTransform();
    if (!_tracking) {
        transform.Track(TrackKind::Physics);
        _tracking = true;
    }
    const std::uint64_t moved = Transform::LatestTrackedStamp(TrackKind::Physics);
    if (moved == _checkedAt && center == _boxCenter && size == _boxSize) {
        return;  // no collider's pose has changed since the last look
    }
    _checkedAt = moved;
    const std::uint64_t stamp = transform.GetPoseStamp();
    if (stamp == _boxStamp && center == _boxCenter && size == _boxSize) {
        return;
    }
    _worldBox = MakeOrientedBox(transform.GetLocalToWorldMatrix(), transform.GetRotation(), center, size);
    BoundsOf(_worldBox, _worldBounds.min, _worldBounds.max);
    _worldBounds.version = NextBoxVersion();
    _boxStamp = stamp;
    _boxCenter = center;
    _boxSize = size;
}

const OrientedBox& BoxCollider::WorldBox() const {
    UpdateWorldBox();
    return _worldBox;
}

const BoxCollider::Bounds& BoxCollider::WorldBounds() const {
    UpdateWorldBox();
    return _worldBounds;
}

void BoxCollider::OnDestroy() {
    if (_tracking) {
        GetTransform().Untrack(TrackKind::Physics);
        _tracking = false;
    }
}

void BoxCollider::Fields(FieldVisitor& visitor) {
    visitor.Field("center", center);
    visitor.Field("size", size, 0.0f, kMaxSize);
    visitor.Field("isTrigger", isTrigger);
}

}  // namespace hl
