#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "engine/anim/Animation.h"

namespace hl {

// Runs every animation. The frame loop calls Update once per frame with the
// frame's game time (frame time x time scale). Animations made during an
// Update (by a callback) start with the next one; animations killed during an
// Update are skipped from then on.
class TweenManager {
public:
    static TweenManager& Instance();

    void Update(float gameDt);
    // Kills every running animation (see Animation::Kill).
    void KillAll(bool complete = false);
    // Running top-level animations (waiting in a delay counts; nested ones
    // count as part of their sequence).
    int ActiveCount() const;
    // For tests: drops every animation without completion, reseeds the random
    // source and puts the default easing back to OutQuad.
    void Reset();

    // The random source of shakes; seeded with a fixed value at start.
    void SetSeed(std::uint32_t seed) { _random.seed(seed); }
    std::mt19937& Random() { return _random; }

    // Takes ownership of a new animation; the Tweens functions call it.
    void Add(std::shared_ptr<Animation> animation);

private:
    TweenManager() = default;

    std::vector<std::shared_ptr<Animation>> _animations;
    std::mt19937 _random{kDefaultSeed};
    bool _updating = false;

    static constexpr std::uint32_t kDefaultSeed = 5489u;
};

}  // namespace hl
