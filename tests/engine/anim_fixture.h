#pragma once

#include <gtest/gtest.h>

#include "engine/anim/Tweens.h"
#include "services_fresh.h"

namespace animtest {

constexpr float kFrame = 1.0f / 60.0f;

// Each case starts and ends with no tween alive; frames are run by hand.
class TweenTest : public test::FreshServices {
protected:
    static void Run(int frames, float dt = kFrame) {
        for (int i = 0; i < frames; ++i) {
            hl::TweenManager::Instance().Update(dt);
        }
    }

    // A tween of `target` to `end` over `duration` seconds, default ease.
    static hl::Tween& To(float& target, float end, float duration) {
        return hl::Tweens::To<float>([&target] { return target; }, [&target](float v) { target = v; }, end, duration);
    }
};

}  // namespace animtest
