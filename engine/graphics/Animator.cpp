/*
 * Moves transforms along the keys of animation clips. SetTrigger picks the clips by trigger name,
 * FindTarget resolves the path of each to a transform, and Play applies the first value and starts
 * a tween that evaluates the clip as it runs. The list of running tweens records target and
 * property, so a new clip can stop the one that drives the same value. Content mistakes give a
 * warning once per key and do not stop the other clips.
 */
#include "engine/graphics/Animator.h"

#include <algorithm>
#include <iostream>
#include <memory>

#include "engine/anim/Tweens.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/MathUtil.h"
#include "engine/scene/GameObject.h"

namespace hl {

namespace {

void Apply(Transform& target, const AnimatedProperty property, const glm::vec3& value) {
    switch (property) {
    case AnimatedProperty::Position: target.SetLocalPosition(value); break;
    // Keys are interpolated as Euler degrees before this conversion, so a clip from 0 to 360 makes
    // a full turn.
    case AnimatedProperty::Rotation: target.SetLocalRotation(EulerToQuat(value)); break;
    case AnimatedProperty::Scale: target.SetLocalScale(value); break;
    }
}

}  // namespace

void Animator::SetTrigger(const std::string& trigger) {
    if (!IsEnabled() || IsDestroyed()) {
        return;
    }
    if (!controller) {
        // The empty key cannot clash with a missing target, since an empty target path always
        // resolves.
        Warn("", "the animator on \"" + GetGameObject().GetName() + "\" has no controller");
        return;
    }
    bool found = false;
    for (const AnimationClip& clip : controller->clips) {
        if (clip.trigger != trigger) {
            continue;
        }
        // Set before the target lookup, so a clip with a missing target does not also bring the
        // "no clip" warning.
        found = true;
        Transform* target = FindTarget(clip.target);
        if (target == nullptr) {
            Warn(clip.target, controller->name + ".json: no object \"" + clip.target + "\" below \"" +
                                  GetGameObject().GetName() + "\"");
            continue;
        }
        Play(clip, *target);
    }
    if (!found) {
        Warn("trigger " + trigger, controller->name + ".json: no clip for the trigger \"" + trigger + "\"");
    }
}

bool Animator::IsPlaying() const {
    // Ended tweens stay in the list until the next Play, so each has to be asked.
    return std::any_of(_running.begin(), _running.end(),
                       [](const Running& running) { return running.tween.IsActive(); });
}

// Goes down one name at a time, taking the first child of that name that is not destroyed. Empty
// names are skipped: "Lid//Hinge" finds the same object as "Lid/Hinge", and an empty path gives
// the animator's own transform.
Transform* Animator::FindTarget(const std::string& path) const {
    Transform* current = &GetTransform();
    std::size_t start = 0;
    while (start < path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        start = slash == std::string::npos ? path.size() : slash + 1;
        if (name.empty()) {
            continue;
        }
        Transform* next = nullptr;
        for (int i = 0; i < current->GetChildCount() && next == nullptr; ++i) {
            Transform& child = current->GetChild(i);
            if (!child.GetGameObject().IsDestroyed() && child.GetGameObject().GetName() == name) {
                next = &child;
            }
        }
        if (next == nullptr) {
            return nullptr;
        }
        current = next;
    }
    return current;
}

void Animator::Play(const AnimationClip& clip, Transform& target) {
    // Ended tweens are dropped along the way, which keeps the list from growing with each trigger.
    std::erase_if(_running, [&](Running& running) {
        const bool replaced = running.target == &target && running.property == clip.property;
        if (replaced) {
            running.tween.Kill();
        }
        return replaced || !running.tween.IsActive();
    });
    Apply(target, clip.property, clip.Evaluate(0.0f));
    // The clip's own time runs from 0 to its last key, at an even pace; the
    // keys shape the motion. Bound to the target, whose storage outlives
    // the tween, and to the animator's object.
    auto time = std::make_shared<float>(0.0f);
    const AnimationClip* played = &clip;
    // The tween reads the clip through a plain pointer, so its callback shares ownership of the
    // controller. The clip then stays valid even if the animator is given another controller.
    const std::shared_ptr<AnimatorController> keep = controller;
    Transform* transform = &target;
    const AnimatedProperty property = clip.property;
    Tween& tween = Tweens::To<float>([time] { return *time; },
                                     [time, played, keep, transform, property](float value) {
                                         *time = value;
                                         Apply(*transform, property, played->Evaluate(value));
                                     },
                                     clip.Duration(), clip.Duration())
                       .SetEase(Ease::Linear)
                       .SetTarget(target.GetGameObject().Watch());
    _running.push_back(Running{&target, clip.property, TweenHandle(tween)});
}

void Animator::Warn(const std::string& key, const std::string& message) {
    if (_warned.insert(key).second) {
        std::cerr << "Animator: " << message << '\n';
    }
}

void Animator::Fields(FieldVisitor& visitor) { visitor.Field("controller", controller); }

}  // namespace hl
