/*
 * Registers a callback in the Animations phase that hands the engine's deltaTime to the shared
 * TweenManager.
 */
#include "engine/anim/AnimationSystem.h"

#include "engine/anim/TweenManager.h"
#include "engine/content/Engine.h"

namespace hl {

void InstallAnimations(Engine& engine) {
    engine.AddSystem(FramePhase::Animations, [](const float deltaTime) { TweenManager::Instance().Update(deltaTime); });
}

}  // namespace hl
