#pragma once

#include <functional>

#include "engine/anim/TweenHandle.h"
#include "engine/scene/Component.h"

namespace hl {
class Animator;
class TextMesh;
}  // namespace hl

namespace huelink {

// The deck's box: opens once, jolts at every deal, closes and leaves.
class CardboardController : public hl::Component {
public:
    bool isBonusBox = false;
    hl::Ref<hl::GameObject> boxModel;  // the lid
    hl::Ref<hl::TextMesh> price;
    hl::Ref<hl::TextMesh> countBonus;

    void Awake() override;

    // onEnd 0.5 s later; a box opens once in its life.
    void Open(std::function<void()> onEnd);
    // onEnd 0.5 s later, then the box slides away and is destroyed.
    void Close(std::function<void()> onEnd);
    void Take();
    bool IsOpening() const { return _isOpening; }
    void PlayScaleAnim();
    void RemoveScaleAnim();
    hl::Routine DelayTask(float duration, std::function<void()> onEnd);

    void Fields(hl::FieldVisitor& visitor) override;

private:
    bool _isOpening = false;
    hl::Ref<hl::Animator> _animator;
    hl::TweenHandle _scaleAnim;
};

}  // namespace huelink
