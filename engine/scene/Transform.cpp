#include "engine/scene/Transform.h"

#include <algorithm>
#include <stdexcept>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/MathUtil.h"
#include "engine/scene/GameObject.h"

namespace hl {

namespace {

glm::vec3 SafeDivide(const glm::vec3& a, const glm::vec3& b) {
    glm::vec3 result = a;
    for (int i = 0; i < 3; ++i) {
        if (b[i] != 0.0f) {
            result[i] = a[i] / b[i];
        }
    }
    return result;
}

}  // namespace

glm::vec3 Transform::GetLocalEulerAngles() const { return QuatToEuler(_localRotation); }

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(EulerToQuat(degrees)); }

void Transform::ForgetPoseStamps() {
    if (!_poseKnown) {
        return;
    }
    _poseKnown = false;
    for (Transform* child : _children) {
        child->ForgetPoseStamps();
    }
}

std::uint64_t Transform::FindPoseStamp() const {
    _poseStamp = _parent != nullptr ? std::max(_stamp, _parent->GetPoseStamp()) : _stamp;
    _poseKnown = true;
    return _poseStamp;
}

void Transform::MakeWorldPosition() const {
    _worldPosition = _parent != nullptr ? _parent->TransformPoint(_localPosition) : _localPosition;
    _positionStamp = GetPoseStamp();
}

void Transform::SetPosition(const glm::vec3& position) {
    SetLocalPosition(_parent != nullptr ? _parent->InverseTransformPoint(position) : position);
}

void Transform::MakeWorldRotation() const {
    _worldRotation = _parent != nullptr ? _parent->GetRotation() * _localRotation : _localRotation;
    _rotationStamp = GetPoseStamp();
}

void Transform::SetRotation(const glm::quat& rotation) {
    SetLocalRotation(_parent != nullptr ? glm::inverse(_parent->GetRotation()) * rotation : rotation);
}

// Kept too: layouts read the angles of transforms that seldom turn.
glm::vec3 Transform::GetEulerAngles() const {
    if (_eulerStamp != GetPoseStamp()) {
        _worldEuler = QuatToEuler(GetRotation());
        _eulerStamp = GetPoseStamp();
    }
    return _worldEuler;
}

void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(EulerToQuat(degrees)); }

void Transform::MakeWorldScale() const {
    _worldScale = _parent != nullptr ? _parent->GetLossyScale() * _localScale : _localScale;
    _scaleStamp = GetPoseStamp();
}

void Transform::MakeLocalMatrix() const {
    const glm::mat4 translation = glm::translate(glm::mat4(1.0f), _localPosition);
    _localMatrix = translation * glm::mat4_cast(_localRotation) * glm::scale(glm::mat4(1.0f), _localScale);
    _localMatrixStamp = _stamp;
}

void Transform::MakeWorldMatrix() const {
    _worldMatrix = _parent != nullptr ? _parent->WorldMatrix() * LocalMatrix() : LocalMatrix();
    _matrixStamp = GetPoseStamp();
}

glm::mat4 Transform::GetWorldToLocalMatrix() const { return glm::inverse(WorldMatrix()); }

glm::vec3 Transform::TransformPoint(const glm::vec3& point) const {
    return glm::vec3(WorldMatrix() * glm::vec4(point, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& point) const {
    return glm::vec3(GetWorldToLocalMatrix() * glm::vec4(point, 1.0f));
}

glm::vec3 Transform::TransformDirection(const glm::vec3& direction) const { return GetRotation() * direction; }

glm::vec3 Transform::Forward() const { return GetRotation() * glm::vec3(0.0f, 0.0f, 1.0f); }
glm::vec3 Transform::Right() const { return GetRotation() * glm::vec3(1.0f, 0.0f, 0.0f); }
glm::vec3 Transform::Up() const { return GetRotation() * glm::vec3(0.0f, 1.0f, 0.0f); }

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
    if (parent == _parent) {
        return;
    }
    if (parent != nullptr) {
        if (parent->IsChildOf(*this)) {
            throw std::logic_error("SetParent: \"" + _owner.GetName() + "\" cannot go below itself");
        }
        if (&parent->GetGameObject().GetScene() != &_owner.GetScene()) {
            throw std::logic_error("SetParent: \"" + _owner.GetName() +
                                   "\" and its new parent are in different scenes");
        }
    }
    const glm::vec3 position = GetPosition();
    const glm::quat rotation = GetRotation();
    const glm::vec3 scale = GetLossyScale();

    Detach();
    _parent = parent;
    if (parent != nullptr) {
        parent->_children.push_back(this);
        parent->AddTracking(_tracking, 1);
        parent->NoteTracked(NextStamp());
    }
    Touch();
    if (keepWorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        SetLocalScale(parent != nullptr ? SafeDivide(scale, parent->GetLossyScale()) : scale);
    }
    _owner.RefreshActive();
}

void Transform::ThrowNoChild(const int index) const {
    throw std::out_of_range("GetChild: index " + std::to_string(index) + " out of range on \"" + _owner.GetName() +
                            "\"");
}

int Transform::GetSiblingIndex() const {
    if (_parent == nullptr) {
        return 0;
    }
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (_parent == nullptr) {
        return;
    }
    auto& siblings = _parent->_children;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    const int clamped = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + clamped, this);
    _parent->NoteTracked(NextStamp());
}

void Transform::SetAsLastSibling() {
    if (_parent != nullptr) {
        SetSiblingIndex(static_cast<int>(_parent->_children.size()));
    }
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->_parent) {
        if (t == &ancestor) {
            return true;
        }
    }
    return false;
}

Transform* Transform::Find(const std::string& name) {
    if (_owner.GetName() == name) {
        return this;
    }
    for (Transform* child : _children) {
        if (Transform* found = child->Find(name)) {
            return found;
        }
    }
    return nullptr;
}

void Transform::Detach() {
    if (_parent != nullptr) {
        auto& siblings = _parent->_children;
        siblings.erase(std::find(siblings.begin(), siblings.end(), this));
        Touch();  // counted while the old parent still tracks it
        _parent->NoteTracked(_stamp);
        _parent->AddTracking(_tracking, -1);
        _parent = nullptr;
    }
}

void Transform::AddTracking(const int (&count)[kTrackKinds], const int sign) {
    for (Transform* t = this; t != nullptr; t = t->_parent) {
        for (int kind = 0; kind < kTrackKinds; ++kind) {
            t->_tracking[kind] += sign * count[kind];
        }
    }
}

void Transform::Track(const TrackKind kind) {
    int count[kTrackKinds] = {};
    count[static_cast<int>(kind)] = 1;
    AddTracking(count, 1);
    _latestTracked[static_cast<int>(kind)] = NextStamp();
}

std::uint64_t Transform::NoteTrackedChange(const TrackKind kind) {
    const std::uint64_t stamp = NextStamp();
    if (_tracking[static_cast<int>(kind)] > 0) {
        NoteTracked(stamp);
    }
    return stamp;
}

void Transform::TrackOwn(const TrackKind kind) {
    if (!_tracksOwn[static_cast<int>(kind)]) {
        _tracksOwn[static_cast<int>(kind)] = true;
        Track(kind);
    }
}

void Transform::Untrack(const TrackKind kind) {
    int count[kTrackKinds] = {};
    count[static_cast<int>(kind)] = 1;
    _latestTracked[static_cast<int>(kind)] = NextStamp();
    AddTracking(count, -1);
}

}  // namespace hl
