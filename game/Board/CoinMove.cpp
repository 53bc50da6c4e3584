/*
 * Flies one payout coin in two chained tweens: a short random hop, then the trip to the money
 * counter. The second tween starts from the first one's completion, and its own completion plays
 * the sound, adds the money and destroys the coin, in that order.
 */
#include "Board/CoinMove.h"

#include "Sound/SoundManager.h"
#include "UI/AllTimeController.h"
#include "engine/anim/TransformAnimations.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"

namespace huelink {

namespace {
constexpr int kHopMin = 20;
// The upper bound is left out of the draw, so a hop is 20 to 199 units on each axis.
constexpr int kHopMaxExclusive = 200;
constexpr float kHopDuration = 0.25f;
constexpr float kFlyDuration = 0.4f;
constexpr float kCoinVolume = 0.7f;
}  // namespace

void CoinMove::Awake() { _allTimeController = GetScene().FindObjectOfType<AllTimeController>(true); }

void CoinMove::Start() {
    const int dx = hl::Random::Range(kHopMin, kHopMaxExclusive);
    const int dy = hl::Random::Range(kHopMin, kHopMaxExclusive);
    hl::Transform& transform = GetTransform();
    const glm::vec3 start = transform.GetLocalPosition();
    const glm::vec3 hop = start + glm::vec3(static_cast<float>(dx), static_cast<float>(dy), 0.0f);
    const hl::Ref<CoinMove> self(this);
    hl::LocalMove(transform, hop, kHopDuration).SetEase(hl::Ease::OutQuint).OnComplete([self, &transform] {
        const hl::Ref<AllTimeController> header = self->_allTimeController;
        // Read when the hop ends. Without a header or counter the coin targets its own place, so
        // the chain still finishes and the coin is removed.
        const glm::vec3 target = (header && header->moneyContainer)
                                     ? header->moneyContainer->GetTransform().GetPosition()
                                     : transform.GetPosition();
        hl::Move(transform, target, kFlyDuration).OnComplete([self] {
            const hl::Ref<SoundManager> sound = self->GetScene().FindObjectOfType<SoundManager>();
            if (sound) {
                sound->PlaySound(SoundManager::Sound::COIN_MOVE, false, 1.0f, kCoinVolume);
            }
            if (self->_allTimeController) {
                self->_allTimeController->AddMoney();
            }
            self->GetScene().Destroy(self->GetGameObject());
        });
    });
}

}  // namespace huelink
