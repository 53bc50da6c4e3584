#pragma once

#include "Controllers/UI/PopupController.h"

namespace hl {
class Text;
}

namespace huelink {

// A tutorial message in a popup: any tap anywhere closes it.
class PopupTutorialMessage : public PopupController {
public:
    hl::Ref<hl::Text> title;

    void Update() override;
    void OnClosed() override {}
    void OnOpened() override {}

    void Fields(hl::FieldVisitor& visitor) override;
};

}  // namespace huelink
