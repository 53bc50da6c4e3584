/*
 * Puts the engine's replaceable global state back to its defaults in one pass, so that nothing one
 * run installed carries over into the next.
 */
#include "engine/runtime/Services.h"

#include "engine/anim/Ease.h"
#include "engine/anim/TweenManager.h"
#include "engine/audio/Audio.h"
#include "engine/content/Resources.h"
#include "engine/content/Time.h"
#include "engine/core/Random.h"
#include "engine/graphics/Screen.h"
#include "engine/input/Input.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/Notifications.h"

namespace hl {

void ResetServices() {
    Time::SetTimeScale(1.0f);
    TweenManager::Instance().Reset();  // the seed and the default ease too
    Random::SetSeed(12345u);
    Resources::ClearCache();
    // Null selects the slot's own default; for the input state below it leaves none bound.
    SetAudio(nullptr);
    SetStore(nullptr);
    SetAnalytics(nullptr);
    SetNotifications(nullptr);
    SetHaptics(nullptr);
    // The flag is kept apart from the device, so it needs its own reset.
    SetHapticsEnabled(true);
    SetDeviceClock(nullptr);
    Screen::SetSize({720, 1280});
    Input::Bind(nullptr);
}

}  // namespace hl
