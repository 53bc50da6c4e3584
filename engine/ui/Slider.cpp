/*
 * Clamps the value and shows it by moving the fill's right anchor.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"

namespace hl {

void Slider::SetValue(const float value) {
    // The limits may be given in reverse, but std::clamp needs them in order.
    const float low = std::min(minValue, maxValue);
    const float high = std::max(minValue, maxValue);
    _value = std::clamp(value, low, high);
    UpdateFill();
}

float Slider::GetNormalizedValue() const {
    if (maxValue == minValue) {
        return 0.0f;
    }
    // Works for reversed limits too: from 10 to 0, a value of 2.5 gives -7.5 / -10 = 0.75.
    return std::clamp((_value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::Awake() { SetValue(_value); }

void Slider::UpdateFill() {
    if (!fillRect) {
        return;
    }
    fillRect->SetAnchorMin(glm::vec2(0.0f));
    fillRect->SetAnchorMax(glm::vec2(GetNormalizedValue(), 1.0f));
}

void Slider::Fields(FieldVisitor& visitor) {
    visitor.Field("minValue", minValue);
    visitor.Field("maxValue", maxValue);
    visitor.Field("value", _value);
    visitor.Field("fillRect", fillRect);
}

}  // namespace hl
