#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace hl {

// A bar that shows a value between minValue and maxValue: the fill rect
// stretches from the left (anchors (0, 0) to (fraction, 1)).
// Content fields: "minValue", "maxValue", "value", "fillRect".
class Slider : public Component {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    Ref<RectTransform> fillRect;

    float GetValue() const { return _value; }
    // Clamped to minValue..maxValue; the fill follows at once.
    void SetValue(float value);
    // The value as a fraction from minValue (0) to maxValue (1).
    float GetNormalizedValue() const;

    void Awake() override;
    void Fields(FieldVisitor& visitor) override;

private:
    void UpdateFill();

    float _value = 0.0f;
};

}  // namespace hl
