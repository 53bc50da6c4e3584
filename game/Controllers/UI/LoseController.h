#pragma once

#include "Controllers/UI/MenuController.h"
#include "Models/Enums/LoseType.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace huelink {

// The screen of a lost level; retry plays the same level again.
class LoseController : public MenuController {
public:
    hl::Ref<hl::Image> failImage;
    hl::Ref<hl::Image> background;
    hl::Ref<hl::Text> titleText;
    hl::Ref<hl::RectTransform> middleContent;
    hl::Ref<hl::RectTransform> retryButton;
    hl::Ref<hl::GameObject> sunBurstImage;

    // Once: LOSE, the game-finished event and the title.
    void Lose(LoseType loseType);
    // Once: fade, middle content, retry button, then its shine.
    void Show(bool isAnimate) override;
    void OnRetry();

    void Awake() override;
    void Fields(hl::FieldVisitor& visitor) override;

private:
    bool _isShow = false;
};

}  // namespace huelink
