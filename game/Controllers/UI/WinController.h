#pragma once

#include <functional>

#include "Controllers/UI/MenuController.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace huelink {

class GameManager;

// The screen of a won level: the reward counts up, the level number goes up,
// the continue button leads to the next level.
class WinController : public MenuController {
public:
    hl::Ref<hl::Image> background;
    hl::Ref<hl::RectTransform> middleContent;
    hl::Ref<hl::RectTransform> continueButton;
    hl::Ref<hl::RectTransform> moneyContainer;
    hl::Ref<hl::ParticleSystem> coinParticleSystem;
    hl::Ref<hl::GameObject> sunBurstImage;

    // Once: WIN, the reward drawn and stored with the next level in one
    // group of writes, the game-finished event.
    void Win();
    // Once: the background fades in and the middle content grows.
    void Show(bool isAnimate) override;
    // Counts "+0" up to "+value" in the first label of `rectTransform`.
    void AnimationContainer(hl::RectTransform& rectTransform, int value, std::function<void()> onEnd);
    void ShowContinueButton();
    void OnContinue();
    void InitializeContainer(hl::RectTransform& rectTransform);
    hl::Routine DelayTask(float duration, std::function<void()> onEnd);

    void Awake() override;
    void Start() override;
    void Fields(hl::FieldVisitor& visitor) override;

private:
    hl::Ref<GameManager> _gameManager;
    bool _isShow = false;
    int _reward = 0;
    float _countUp = 0.0f;
};

}  // namespace huelink
