#pragma once

#include "engine/scene/Component.h"

namespace huelink {

// One element of the step indicator.
class StepIndicatorElement : public hl::Component {
public:
    int index = 0;
    hl::Ref<hl::GameObject> content;  // the "reached" mark, off until Validate

    void Validate();

    void Fields(hl::FieldVisitor& visitor) override;
};

}  // namespace huelink
