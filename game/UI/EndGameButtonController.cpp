/*
 * Slides a button in and out by its anchors and lets a click through only while _isShow is set.
 * Awake fetches the parts, Start hooks the click, and a click that passes goes to the GameManager
 * as a loss for lack of moves.
 */
#include "UI/EndGameButtonController.h"

#include "Global/GameManager.h"
#include "UI/UITweens.h"
#include "Utils/Shine.h"
#include "engine/anim/Tweens.h"
#include "engine/scene/Scene.h"

namespace huelink {

void EndGameButtonController::Awake() {
    _rectTransform = GetComponent<hl::RectTransform>();
    _button = GetComponent<hl::Button>();
}

void EndGameButtonController::Start() {
    // Test scenes of the deck hold the component on a bare object.
    if (!_button || !_rectTransform) {
        return;
    }
    GetGameObject().AddComponent<Shine>();
    _button->AddListener([this] { OnClick(); });
}

void EndGameButtonController::Show() {
    // Without a rect there is nothing to slide, so the button is armed at once and IsShow still
    // follows Show.
    if (!_rectTransform) {
        _isShow = true;
        return;
    }
    hl::Tweens::NewSequence()
        .Insert(0.0f, AnchorMinTo(*_rectTransform, {0.0f, 0.0f}, 0.5f))
        .Insert(0.0f, AnchorMaxTo(*_rectTransform, {0.0f, 0.0f}, 0.5f))
        .SetTarget(GetGameObject().Watch())
        .OnComplete([this] { _isShow = true; });
}

void EndGameButtonController::Hide() {
    _isShow = false;
    if (!_rectTransform) {
        return;
    }
    hl::Tweens::NewSequence()
        .Insert(0.0f, AnchorMinTo(*_rectTransform, {-1.0f, 0.0f}, 0.5f))
        .Insert(0.0f, AnchorMaxTo(*_rectTransform, {-1.0f, 0.0f}, 0.5f))
        .SetTarget(GetGameObject().Watch());
}

void EndGameButtonController::OnClick() {
    // Clicks can arrive while the button is still sliding in or out; they are dropped here.
    if (!_isShow) {
        return;
    }
    GetScene().FindObjectOfType<GameManager>()->Lose(LoseType::OUT_OF_MOVES);
}

}  // namespace huelink
