#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace hl {

class FieldVisitor;
class GameObject;

// What a component follows its transform for: the systems that each frame
// read world poses of a few kinds of component, and that would rather not
// visit every one of them to learn that none has moved.
enum class TrackKind { Physics, UI };
inline constexpr int kTrackKinds = 2;

// Position, rotation and scale of a game object relative to its parent.
// Coordinates are left-handed with y up (x right, z into the screen for a
// camera without rotation); an object's forward is its local
// +z, right +x, up +y. Euler angles are in degrees, applied z, then x, then y
// (about the parent's axes), so (0, 90, 0) turns about the vertical axis.
class Transform {
public:
    explicit Transform(GameObject& owner) : _owner(owner), _stamp(NextStamp()) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& GetGameObject() const { return _owner; }

    // Setting the value a transform has already (the same bits) changes nothing.
    glm::vec3 GetLocalPosition() const { return _localPosition; }
    void SetLocalPosition(const glm::vec3& position) {
        if (!SameBits(position, _localPosition)) {
            _localPosition = position;
            Touch();
        }
    }
    glm::quat GetLocalRotation() const { return _localRotation; }
    void SetLocalRotation(const glm::quat& rotation) {
        if (!SameBits(rotation, _localRotation)) {
            _localRotation = rotation;
            Touch();
        }
    }
    glm::vec3 GetLocalScale() const { return _localScale; }
    void SetLocalScale(const glm::vec3& scale) {
        if (!SameBits(scale, _localScale)) {
            _localScale = scale;
            Touch();
        }
    }
    glm::vec3 GetLocalEulerAngles() const;
    // The content fields: local position, rotation and scale.
    void Fields(FieldVisitor& visitor);
    void SetLocalEulerAngles(const glm::vec3& degrees);

    // World pose.
    glm::vec3 GetPosition() const {
        if (_positionStamp != GetPoseStamp()) {
            MakeWorldPosition();
        }
        return _worldPosition;
    }
    void SetPosition(const glm::vec3& position);
    glm::quat GetRotation() const {
        if (_rotationStamp != GetPoseStamp()) {
            MakeWorldRotation();
        }
        return _worldRotation;
    }
    void SetRotation(const glm::quat& rotation);
    glm::vec3 GetEulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    glm::vec3 GetLossyScale() const {
        if (_scaleStamp != GetPoseStamp()) {
            MakeWorldScale();
        }
        return _worldScale;
    }

    // Changes whenever the world pose of this transform may have changed:
    // its own pose, one above it, or its parent changed. It is the highest
    // stamp up the chain, kept until a change forgets it.
    std::uint64_t GetPoseStamp() const { return _poseKnown ? _poseStamp : FindPoseStamp(); }
    // The newest pose stamp of any transform: while it stays, no pose changed.
    static std::uint64_t LatestStamp() { return _latestStamp; }

    // A component whose world pose a system reads tracks its transform:
    // from then on a change of this transform's pose, of one above it, of
    // its parent, or of the order of its children bumps LatestTrackedStamp
    // of that kind. Each Track() wants one Untrack(); a transform tracked
    // by nothing below it bumps nothing.
    void Track(TrackKind kind);
    void Untrack(TrackKind kind);
    // Track(kind) on behalf of this transform's own object: once, however
    // often asked, for as long as the transform lives.
    void TrackOwn(TrackKind kind);
    static std::uint64_t LatestTrackedStamp(TrackKind kind) { return _latestTracked[static_cast<int>(kind)]; }
    // The stamp of the newest tracked change of `kind` at this transform or
    // below it: while it stays, nothing tracked in its hierarchy changed.
    std::uint64_t ChangedBelow(TrackKind kind) const { return _changedBelow[static_cast<int>(kind)]; }
    // A change of something a system of `kind` reads on this transform's
    // object besides its pose (a UI rectangle's anchors) counts as a
    // tracked change here; returns its stamp.
    std::uint64_t NoteTrackedChange(TrackKind kind);

    glm::mat4 GetLocalMatrix() const { return LocalMatrix(); }
    glm::mat4 GetLocalToWorldMatrix() const { return WorldMatrix(); }
    glm::mat4 GetWorldToLocalMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& point) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& point) const;
    glm::vec3 TransformDirection(const glm::vec3& direction) const;
    glm::vec3 Forward() const;
    glm::vec3 Right() const;
    glm::vec3 Up() const;

    // Hierarchy. SetParent(nullptr) makes the object a root. With
    // keepWorldPose the world pose stays; otherwise the local pose does.
    // Parenting to itself or to one of its descendants throws.
    Transform* GetParent() const { return _parent; }
    void SetParent(Transform* parent, bool keepWorldPose = true);
    int GetChildCount() const { return static_cast<int>(_children.size()); }
    Transform& GetChild(int index) const {
        if (index < 0 || index >= GetChildCount()) {
            ThrowNoChild(index);
        }
        return *_children[static_cast<size_t>(index)];
    }
    // The children in order, for a walk that reads them all.
    const std::vector<Transform*>& GetChildren() const { return _children; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform& ancestor) const;
    // This transform or the first below it, depth first, whose object has
    // this name, active or not; nullptr when there is none.
    Transform* Find(const std::string& name);

private:
    friend class GameObject;
    friend class Scene;

    void Detach();
    [[noreturn]] void ThrowNoChild(int index) const;

    // The kept world values and matrices, made again out of line once their
    // pose changed. The local matrix goes with this transform's own stamp:
    // most world matrices are made again because one above them moved.
    void MakeWorldPosition() const;
    void MakeWorldRotation() const;
    void MakeWorldScale() const;
    const glm::mat4& LocalMatrix() const {
        if (_localMatrixStamp != _stamp) {
            MakeLocalMatrix();
        }
        return _localMatrix;
    }
    const glm::mat4& WorldMatrix() const {
        if (_matrixStamp != GetPoseStamp()) {
            MakeWorldMatrix();
        }
        return _worldMatrix;
    }
    void MakeLocalMatrix() const;
    void MakeWorldMatrix() const;

    static bool SameBits(const float a, const float b) {
        return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
    }
    static bool SameBits(const glm::vec3& a, const glm::vec3& b) {
        return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z);
    }
    static bool SameBits(const glm::quat& a, const glm::quat& b) {
        return SameBits(a.w, b.w) && SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z);
    }

    // World values are kept until the pose of this transform or of one above
    // it changes. Every change takes a new stamp from one rising count, so
    // the highest stamp up the chain changes with any of them.
    static std::uint64_t NextStamp() { return ++_latestStamp; }
    void Touch() {
        _stamp = NextStamp();
        ForgetPoseStamps();
        NoteTracked(_stamp);
    }
    // A change at `stamp` of this transform, or of its list of children.
    void NoteTracked(const std::uint64_t stamp) {
        for (int kind = 0; kind < kTrackKinds; ++kind) {
            if (_tracking[kind] > 0) {
                _latestTracked[kind] = stamp;
                for (Transform* t = this; t != nullptr; t = t->_parent) {
                    t->_changedBelow[kind] = stamp;
                }
            }
        }
    }
    // Adds `count` trackers of each kind to this transform and those above it.
    void AddTracking(const int (&count)[kTrackKinds], int sign);
    // A transform whose pose stamp is forgotten has every one below it
    // forgotten too, so forgetting stops at the first that already is.
    void ForgetPoseStamps();
    std::uint64_t FindPoseStamp() const;

    static inline std::uint64_t _latestStamp = 0;
    static inline std::uint64_t _latestTracked[kTrackKinds] = {};

    GameObject& _owner;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    glm::vec3 _localPosition{0.0f};
    glm::quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _localScale{1.0f};
    std::uint64_t _stamp;
    mutable std::uint64_t _poseStamp = 0;
    mutable bool _poseKnown = false;
    int _tracking[kTrackKinds] = {};  // trackers of each kind on this transform and below it
    bool _tracksOwn[kTrackKinds] = {};
    std::uint64_t _changedBelow[kTrackKinds] = {};
    mutable std::uint64_t _localMatrixStamp = 0;  // the own stamp it was made at
    mutable std::uint64_t _matrixStamp = 0;
    mutable std::uint64_t _rotationStamp = 0;
    mutable std::uint64_t _positionStamp = 0;
    mutable std::uint64_t _scaleStamp = 0;
    mutable std::uint64_t _eulerStamp = 0;
    mutable glm::mat4 _localMatrix{1.0f};
    mutable glm::mat4 _worldMatrix{1.0f};
    mutable glm::quat _worldRotation{1.0f, 0.0f, 0.0f, 0.0f};
    mutable glm::vec3 _worldPosition{0.0f};
    mutable glm::vec3 _worldScale{1.0f};
    mutable glm::vec3 _worldEuler{0.0f};
};

}  // namespace hl
