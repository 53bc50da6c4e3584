/*
 * Answers global time queries from the clock of the current engine, looked up anew at each call,
 * with zero when there is no engine. The time scale is kept here and not in the clock, so it holds
 * until SetTimeScale is called again.
 */
#include "engine/core/Time.h"

#include "engine/core/Engine.h"

namespace hl {

namespace {

float g_timeScale = 1.0f;

const Clock* CurrentClock() {
    const Engine* engine = Engine::TryCurrent();
    return engine != nullptr ? &engine->GetClock() : nullptr;
}

}  // namespace

float Time::DeltaTime() {
    const Clock* clock = CurrentClock();
    return clock != nullptr ? clock->deltaTime : 0.0f;
}

float Time::UnscaledDeltaTime() {
    const Clock* clock = CurrentClock();
    return clock != nullptr ? clock->unscaledDeltaTime : 0.0f;
}

double Time::GameTime() {
    const Clock* clock = CurrentClock();
    return clock != nullptr ? clock->time : 0.0;
}

double Time::UnscaledTime() {
    const Clock* clock = CurrentClock();
    return clock != nullptr ? clock->unscaledTime : 0.0;
}

long Time::FrameCount() {
    const Clock* clock = CurrentClock();
    return clock != nullptr ? clock->frame : 0;
}

float Time::GetTimeScale() { return g_timeScale; }

// A negative scale is stored as 0.
void Time::SetTimeScale(float scale) { g_timeScale = scale < 0.0f ? 0.0f : scale; }

}  // namespace hl
