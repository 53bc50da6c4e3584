/*
 * Answers time queries from the current engine's clock, or with zero when there is no engine. The
 * time scale is kept apart from the clock, so it can be read and set without an engine.
 */
#include "engine/content/Time.h"

#include "engine/content/Engine.h"

namespace hl {

namespace {

float g_timeScale = 1.0f;

// Looked up on every call, so a change of engine takes effect at once; the pointer must not
// outlive the engine.
const FrameClock* CurrentClock() {
    const Engine* engine = Engine::TryCurrent();
    return engine != nullptr ? &engine->GetClock() : nullptr;
}

}  // namespace

float Time::DeltaTime() {
    const FrameClock* clock = CurrentClock();
    return clock != nullptr ? clock->deltaTime : 0.0f;
}

float Time::UnscaledDeltaTime() {
    const FrameClock* clock = CurrentClock();
    return clock != nullptr ? clock->unscaledDeltaTime : 0.0f;
}

double Time::GameTime() {
    const FrameClock* clock = CurrentClock();
    return clock != nullptr ? clock->time : 0.0;
}

double Time::UnscaledTime() {
    const FrameClock* clock = CurrentClock();
    return clock != nullptr ? clock->unscaledTime : 0.0;
}

long Time::FrameCount() {
    const FrameClock* clock = CurrentClock();
    return clock != nullptr ? clock->frame : 0;
}

float Time::GetTimeScale() { return g_timeScale; }

// A negative scale becomes 0, so -0.5 stops game time rather than running it backwards.
void Time::SetTimeScale(float scale) { g_timeScale = scale < 0.0f ? 0.0f : scale; }

}  // namespace hl
