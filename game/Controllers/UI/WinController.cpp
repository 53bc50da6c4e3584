/*
 * Ends a won level: draws the reward, stores it with the next level, and plays the count-up that
 * leads to the continue button. Win starts the chain: the money container grows,
 * AnimationContainer counts up, ShowContinueButton brings the button in, and the header then shows
 * the coins it held back. The stored values don't wait for that chain. Show only animates the
 * screen and has its own guard, apart from the game state that guards Win.
 */
#include "Controllers/UI/WinController.h"

#include <string>
#include <utility>

#include "Global/DataState.h"
#include "Global/GameManager.h"
#include "Global/LevelDatabase.h"
#include "Global/LoadingManager.h"
#include "Global/MoneyDatabase.h"
#include "Global/Saturate.h"
#include "Sound/SoundManager.h"
#include "UI/AllTimeController.h"
#include "UI/UITweens.h"
#include "Utils/Shine.h"
#include "engine/anim/Tweens.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Random.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace huelink {

namespace {

// "+12". Appended rather than "+" + text: GCC 12 at -O3 warns falsely
// (-Wrestrict) on the insert in front that the operator does.
std::string Plus(const int value) {
    std::string text = "+";
    text += std::to_string(value);
    return text;
}

}  // namespace

void WinController::Awake() {
    MenuController::Awake();
    _gameManager = GetScene().FindObjectOfType<GameManager>();
}

void WinController::Start() {
    continueButton->GetComponent<hl::Button>()->AddListener([this] { OnContinue(); });
    TurnForever(sunBurstImage->GetTransform());
}

void WinController::Win() {
    if (DataState::IsWin()) {
        return;
    }
    DataState::GameState = GameState::WIN;
    // Kept in a member because the callbacks below read it after Win has returned.
    _reward = hl::Random::Range(15, 20);
    const hl::Ref<AllTimeController> header = GetScene().FindObjectOfType<AllTimeController>();
    ScaleTo(moneyContainer->GetGameObject(), 1.0f, 0.65f).OnComplete([this] {
        AnimationContainer(*moneyContainer, _reward, [this] {
            // Looked up again when the count-up ends, so a header that is gone by then is simply
            // skipped.
            if (const hl::Ref<AllTimeController> shown = GetScene().FindObjectOfType<AllTimeController>()) {
                shown->ShowHeldBackMoney();
            }
        });
    });
    // The raised level and its reward are stored together and at once, so
    // that no way out of the level (a reload, a stop, a kill) keeps one
    // without the other; the count-up only shows the reward.
    hl::Store().WriteTogether([this] {
        LevelDatabase::SetCurrentLevel(SaturatingAdd(LevelDatabase::GetCurrentLevel(), 1));
        MoneyDatabase::SetMoney(SaturatingAdd(MoneyDatabase::GetMoney(), _reward));
    });
    // The balance is already raised at this point. Without the hold-back the header could show the
    // reward before the count-up has presented it.
    if (header) {
        // Coins of the payout still flying count on from the new balance;
        // the counter leaves the reward out until the count-up ends.
        header->RefreshCurrentMoneyVar();
        header->HoldBackMoney(_reward);
    }
    hl::Analytics().GameFinished(true, 0, std::to_string(LevelDatabase::GetCurrentLevel()));
}

// The label needs to be a child of `rectTransform`, and it is used without a check. One _countUp
// serves every call, so two count-ups must not overlap. In Win the growth takes 0.65 s and the
// count 0.75 s, so the final number stands after about 1.4 s.
void WinController::AnimationContainer(hl::RectTransform& rectTransform, const int value, std::function<void()> onEnd) {
    const hl::Ref<hl::Text> label = rectTransform.GetComponentInChildren<hl::Text>(true);
    label->text = "+0";
    _countUp = 0.0f;
    hl::Tweens::To<float>([this] { return _countUp; }, [this](const float v) { _countUp = v; },
                          static_cast<float>(value), 0.75f)
        .SetTarget(GetGameObject().Watch())
        .OnUpdate([this, label] { label->text = Plus(static_cast<int>(_countUp)); })
        .OnComplete([this, label, value, onEnd] {
            // Written once more from the whole value, so the label ends on the exact reward
            // whatever the last update showed.
            label->text = Plus(value);
            if (const hl::Ref<SoundManager> sound = GetScene().FindObjectOfType<SoundManager>()) {
                sound->PlaySound(SoundManager::Sound::WIN_COIN, false, 1.0f, 0.75f);
            }
            if (coinParticleSystem) {
                coinParticleSystem->Play();
            }
            // The button starts to appear only now, after the count, and before onEnd is called.
            ShowContinueButton();
            if (onEnd) {
                onEnd();
            }
        });
}

void WinController::ShowContinueButton() {
    // Waits 0.5 s, grows for 0.25 s, and gets its shine at full size.
    ScaleTo(continueButton->GetGameObject(), 1.0f, 0.25f).SetDelay(0.5f).OnComplete([this] {
        continueButton->GetGameObject().AddComponent<Shine>();
    });
}

// Nothing is saved here, because Win has already stored the next level and the reward.
void WinController::OnContinue() { LoadingManager::GoToLoadingMenu(); }

void WinController::InitializeContainer(hl::RectTransform& rectTransform) {
    rectTransform.GetGameObject().SetActive(false);
    rectTransform.GetTransform().SetLocalScale(glm::vec3(3.0f));
}

void WinController::Show(const bool isAnimate) {
    (void)isAnimate;
    if (_isShow) {
        return;
    }
    _isShow = true;
    content->SetActive(true);
    // The middle content starts to grow at 0.5 s, just as the fade ends, and is at full size at
    // 0.7 s.
    hl::Tweens::NewSequence()
        .Insert(0.0f, FadeTo(*background, 0.78f, 0.5f))
        .Insert(0.5f, ScaleTo(middleContent->GetGameObject(), 1.0f, 0.2f))
        .SetTarget(GetGameObject().Watch());
}

hl::Routine WinController::DelayTask(const float duration, std::function<void()> onEnd) {
    return hl::Delay(duration, std::move(onEnd));
}

void WinController::Fields(hl::FieldVisitor& visitor) {
    MenuController::Fields(visitor);
    visitor.Field("background", background);
    visitor.Field("middleContent", middleContent);
    visitor.Field("continueButton", continueButton);
    visitor.Field("moneyContainer", moneyContainer);
    visitor.Field("coinParticleSystem", coinParticleSystem);
    visitor.Field("sunBurstImage", sunBurstImage);
}

}  // namespace huelink
