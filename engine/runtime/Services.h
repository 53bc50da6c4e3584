#pragma once

namespace hl {

// The engine-wide state, each behind its own static slot, with its default:
//
//   slot                      set by                      default
//   current engine            Engine::MakeCurrent         the first engine made; none once it is gone
//   time scale                Time::SetTimeScale          1
//   default ease              SetDefaultEase              Ease::OutQuad
//   tween manager             TweenManager::Instance      no animations
//   tweens' random generator  TweenManager::SetSeed       TweenManager::kDefaultSeed
//   shared random numbers     Random::SetSeed             seed 12345
//   resources                 Resources::SetContentRoot   the working folder, an empty cache
//   audio device              SetAudio                    the silent device
//   key-value store           SetStore                    an empty store in memory
//   analytics                 SetAnalytics                a recording sink
//   notifications             SetNotifications            a recording centre
//   haptics                   SetHaptics, SetHapticsEnabled  a recording device, on
//   clock                     SetDeviceClock              the system clock
//   screen size               Screen::SetSize             720 x 1280
//   input state               Input::Bind                 none
//   window backends           SetWindowBackends           none
//   stop query                SetStopQuery                none: nothing asks to stop
//   log prefix                SetLogPrefix                none
//
// Engines own the current-engine slot, and the program its content root,
// window backends, stop query and log prefix: ResetServices() leaves those
// five. It puts every other slot back to its default (tests call it between
// cases).
void ResetServices();

}  // namespace hl
