#pragma once

#include "engine/ui/Image.h"

namespace huelink {

// One entry of the settings menu.
class SettingsMenuItem : public hl::Component {
public:
    hl::Ref<hl::Image> ImageItem;
    hl::Transform* TransformItem = nullptr;

    void Awake() override;
};

}  // namespace huelink
