#pragma once

#include <glm/vec2.hpp>

#include "engine/scene/Component.h"

namespace hl {

// A screen overlay drawn over the world. Its rectangle is the screen, in
// canvas units: pixels divided by the scale factor. The scale follows the
// screen: a layout made for `referenceResolution` fits any window, matching
// its width (matchWidthOrHeight 0), its height (1) or a blend of both.
//
// The canvas object sits at the screen's centre in pixels with the scale as
// its transform scale, so the world position of any element below it is a
// screen point in pixels.
//
// A canvas below another canvas is drawn as part of the outer one.
class Canvas : public Component {
public:
    int sortingOrder = 0;  // higher draws over lower and takes the pointer first
    glm::vec2 referenceResolution{1080.0f, 1920.0f};
    float matchWidthOrHeight = 0.0f;

    // Pixels per canvas unit for the current screen.
    float GetScaleFactor() const;
    // The screen in canvas units.
    glm::vec2 GetSize() const;
    // Whether no canvas lies above this one.
    bool IsRootCanvas() const;

    // Puts the canvas object on the screen: position, no rotation, scale.
    // At Awake and with the UI layout of every frame.
    void ApplyToTransform();

    void Awake() override;

    void Fields(FieldVisitor& visitor) override;
};

// Pixels per canvas unit for a screen of `screen` pixels.
float CanvasScaleFactor(const glm::vec2& screen, const glm::vec2& referenceResolution, float matchWidthOrHeight);

}  // namespace hl
