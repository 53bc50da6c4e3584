/*
 * Owns the top-level animations in one list and steps them once per Update. Callbacks run inside
 * that loop and may add, kill or reset, so the loops go by index up to a count taken beforehand,
 * and entries are erased only after stepping. The _updating flag tells Reset that such a loop is
 * running.
 */
#include "engine/anim/TweenManager.h"

#include <algorithm>

namespace hl {

TweenManager& TweenManager::Instance() {
    static TweenManager manager;
    return manager;
}

void TweenManager::Add(std::shared_ptr<Animation> animation) { _animations.push_back(std::move(animation)); }

void TweenManager::Update(float gameDt) {
    _updating = true;
    // Callbacks may add animations: those wait for the next Update.
    const size_t count = _animations.size();
    for (size_t i = 0; i < count; ++i) {
        // A reference to the animation itself, not to its slot, so it stays valid when Add makes
        // the vector grow.
        Animation& animation = *_animations[i];
        if (!animation.IsNested()) {
            animation.Step(gameDt);
        }
    }
    _updating = false;
    // Also drops animations that were nested or killed by a callback before their first step here.
    std::erase_if(_animations, [](const std::shared_ptr<Animation>& animation) {
        return animation->IsNested() || !animation->IsActive();
    });
}

void TweenManager::KillAll(bool complete) {
    const size_t count = _animations.size();
    // Killed entries stay in the list until the next Update sweeps them; animations added by a
    // completion callback are not killed.
    for (size_t i = 0; i < count; ++i) {
        Animation& animation = *_animations[i];
        if (!animation.IsNested()) {
            animation.Kill(complete);
        }
    }
}

int TweenManager::ActiveCount() const {
    return static_cast<int>(std::count_if(
        _animations.begin(), _animations.end(),
        [](const std::shared_ptr<Animation>& animation) { return !animation->IsNested() && animation->IsActive(); }));
}

void TweenManager::Reset() {
    KillAll(false);
    // Clearing during an Update would destroy the animation being stepped and leave the loop's
    // indexes past the end; the sweep in Update removes the killed ones instead.
    if (!_updating) {
        _animations.clear();
    }
    _random.seed(kDefaultSeed);
    SetDefaultEase(Ease::OutQuad);
}

}  // namespace hl
