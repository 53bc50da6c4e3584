#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/TweenHandle.h"
#include "engine/graphics/AnimatorController.h"
#include "engine/scene/Component.h"

namespace hl {

class Transform;

// Plays the clips of its controller by trigger name: SetTrigger("Open")
// starts every clip of "Open" at once, on game time. A clip that starts on
// a target and property still moving from an earlier clip replaces it.
// A disabled animator ignores triggers.
//
// Content fields: "controller" (an AnimatorController resource path).
class Animator : public Component {
public:
    std::shared_ptr<AnimatorController> controller;

    void SetTrigger(const std::string& trigger);
    // Whether a clip is still moving.
    bool IsPlaying() const;

    void Fields(FieldVisitor& visitor) override;

private:
    struct Running {
        Transform* target;
        AnimatedProperty property;
        TweenHandle tween;
    };

    Transform* FindTarget(const std::string& path) const;
    void Play(const AnimationClip& clip, Transform& target);
    void Warn(const std::string& key, const std::string& message);

    std::vector<Running> _running;
    std::set<std::string> _warned;
};

}  // namespace hl
