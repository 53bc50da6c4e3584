/*
 * Runs the deck box through its life with animator triggers and transform tweens side by side.
 * Open and Close report back through a callback that DelayTask runs after a fixed wait, and Close
 * then chains the slide away and the object's destruction. The idle pulse loops without end, so
 * its handle is kept and Open stops it.
 */
#include "Board/CardboardController.h"

#include <utility>

#include "engine/anim/TransformAnimations.h"
#include "engine/content/FieldVisitor.h"
#include "engine/graphics/Animator.h"
#include "engine/graphics/TextMesh.h"
#include "engine/scene/Scene.h"

namespace huelink {

namespace {
constexpr float kOpenDelay = 0.5f;
constexpr float kLidDuration = 0.25f;
constexpr float kLidTurn = 75.0f;
constexpr float kCloseDelay = 0.5f;
constexpr float kLeaveX = 10.0f;
constexpr float kLeaveDelay = 0.75f;
constexpr float kLeaveDuration = 0.4f;
constexpr float kTakeHalf = 0.125f;
constexpr float kTakeScale = 1.1f;
constexpr float kPulseScale = 1.075f;
constexpr float kPulseDuration = 0.45f;
const glm::vec3 kTakeTilt{-85.0f, 0.0f, 0.0f};
const glm::vec3 kRestTilt{-70.0f, 0.0f, 0.0f};
}  // namespace

void CardboardController::Awake() { _animator = GetComponentInChildren<hl::Animator>(true); }

void CardboardController::Open(std::function<void()> onEnd) {
    // The flag is never cleared, so a second call returns here and its onEnd is not run.
    if (_isOpening) {
        return;
    }
    _isOpening = true;
    if (_animator) {
        _animator->SetTrigger("Open");
    }
    if (boxModel) {
        hl::Transform& lid = boxModel->GetTransform();
        // The turn is relative to the lid's present angles: from x = 0 it goes to -75, and ends
        // well before onEnd comes at 0.5 s.
        hl::LocalRotate(lid, lid.GetLocalEulerAngles() - glm::vec3(kLidTurn, 0.0f, 0.0f), kLidDuration);
    }
    if (price) {
        hl::Transform* parent = price->GetTransform().GetParent();
        if (parent != nullptr) {
            parent->GetGameObject().SetActive(false);
        }
    }
    if (countBonus) {
        countBonus->GetGameObject().SetActive(false);
    }
    RemoveScaleAnim();
    StartRoutine(DelayTask(kOpenDelay, std::move(onEnd)));
}

void CardboardController::Close(std::function<void()> onEnd) {
    if (_animator) {
        _animator->SetTrigger("Close");
    }
    const hl::Ref<CardboardController> self(this);
    StartRoutine(DelayTask(kCloseDelay, [self, onEnd] {
        // Calling an empty std::function would throw, so a Close without a callback is let through
        // here.
        if (onEnd) {
            onEnd();
        }
        // The wait starts after onEnd: the slide begins about 0.5 + 0.75 = 1.25 s after Close, and
        // the box is destroyed at about 1.65 s.
        hl::MoveX(self->GetTransform(), kLeaveX, kLeaveDuration).SetDelay(kLeaveDelay).OnComplete([self] {
            self->GetScene().Destroy(self->GetGameObject());
        });
    }));
}

void CardboardController::Take() {
    if (_animator) {
        _animator->SetTrigger("Take");
    }
    hl::Transform& transform = GetTransform();
    // Both tilts are fixed angles, not steps from the present one, so repeated deals do not add
    // up.
    hl::Rotate(transform, kTakeTilt, kTakeHalf).OnComplete([&transform] {
        hl::Rotate(transform, kRestTilt, kTakeHalf).SetEase(hl::Ease::OutElastic);
    });
    hl::Scale(transform, kTakeScale, kTakeHalf).OnComplete([&transform] { hl::Scale(transform, 1.0f, kTakeHalf); });
}

void CardboardController::PlayScaleAnim() {
    _scaleAnim = hl::Scale(GetTransform(), kPulseScale, kPulseDuration).SetLoops(-1, hl::LoopType::Yoyo);
}

void CardboardController::RemoveScaleAnim() { _scaleAnim.Kill(); }

hl::Routine CardboardController::DelayTask(const float duration, std::function<void()> onEnd) {
    return hl::Delay(duration, std::move(onEnd));
}

void CardboardController::Fields(hl::FieldVisitor& v) {
    v.Field("isBonusBox", isBonusBox);
    v.Field("boxModel", boxModel);
    v.Field("price", price);
    v.Field("countBonus", countBonus);
}

}  // namespace huelink
