/*
 * Plays the goal bar's entry and shows the count of moves. OnStart chains three steps: the bar's
 * slide, the footer's slide through the header, then the caller's onEnd. ConsumeMove is the
 * guarded way to DecreaseMove and does nothing outside play.
 */
#include "UI/GoalUIController.h"

#include <string>

#include "Global/DataState.h"
#include "UI/AllTimeController.h"
#include "UI/UITweens.h"
#include "Utils/LevelHandlers.h"
#include "engine/content/FieldVisitor.h"
#include "engine/scene/Scene.h"

namespace huelink {

void GoalUIController::Start() {
    _dataLevel = LevelHandlers::GetDataLevel();
    RefreshUI();
}

void GoalUIController::RefreshUI() { movesText->text = std::to_string(_movesCount); }

void GoalUIController::OnStart(std::function<void()> onEnd) {
    // The bar ends across the full width, from 0.9 to 1 of its parent's height. Both tweens last
    // 0.25 s, so one completion callback serves for the two.
    AnchorMinTo(*container, {0.0f, 0.9f}, 0.25f);
    AnchorMaxTo(*container, {1.0f, 1.0f}, 0.25f).OnComplete([this, onEnd] {
        // Zero offsets make the rect fill its anchors exactly.
        container->SetOffsetMin({0.0f, 0.0f});
        container->SetOffsetMax({0.0f, 0.0f});
        _isAnimationDone = true;
        const hl::Ref<AllTimeController> header = GetScene().FindObjectOfType<AllTimeController>();
        // With no header in the scene the chain stops here and onEnd is not called.
        if (!header) {
            return;
        }
        header->ShowFooter([onEnd] {
            if (onEnd) {
                onEnd();
            }
        });
    });
}

void GoalUIController::ConsumeMove() {
    if (!DataState::IsPlaying()) {
        return;
    }
    DecreaseMove();
}

void GoalUIController::DecreaseMove() {
    if (_movesCount >= 1) {
        _movesCount -= 1;
    }
    RefreshUI();
}

void GoalUIController::Fields(hl::FieldVisitor& visitor) {
    visitor.Field("container", container);
    visitor.Field("goalParent", goalParent);
    visitor.Field("movesText", movesText);
}

}  // namespace huelink
