#pragma once

#include <functional>
#include <memory>

#include "Models/DataLevel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace huelink {

// The goal bar: slides in at the level start, then has the header slide the
// footer in; the end of that chain lets the level start go on.
class GoalUIController : public hl::Component {
public:
    hl::Ref<hl::RectTransform> container;
    hl::Ref<hl::GameObject> goalParent;
    hl::Ref<hl::Text> movesText;

    // Slides in (0.25 s), then the footer (0.65 s); calls onEnd when given.
    void OnStart(std::function<void()> onEnd);
    void RefreshUI();
    bool IsAnimationDone() const { return _isAnimationDone; }
    void ConsumeGoal() {}
    void ConsumeMove();
    void DecreaseMove();
    bool HasMoveLeft() const { return _movesCount > 0; }

    void Start() override;
    void Fields(hl::FieldVisitor& visitor) override;

private:
    bool _isAnimationDone = false;
    std::shared_ptr<DataLevel> _dataLevel;
    int _movesCount = 0;
};

}  // namespace huelink
