#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/graphics/Screen.h"

namespace hl {

float CanvasScaleFactor(const glm::vec2& screen, const glm::vec2& referenceResolution, const float matchWidthOrHeight) {
    if (screen.x <= 0.0f || screen.y <= 0.0f || referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f) {
        return 1.0f;
    }
    // Blend in log space, so that a screen twice as wide and half as tall
    // keeps a scale of 1 at a match of 0.5.
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    const float logWidth = std::log2(screen.x / referenceResolution.x);
    const float logHeight = std::log2(screen.y / referenceResolution.y);
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

float Canvas::GetScaleFactor() const {
    return CanvasScaleFactor(glm::vec2(Screen::Size()), referenceResolution, matchWidthOrHeight);
}

glm::vec2 Canvas::GetSize() const { return glm::vec2(Screen::Size()) / GetScaleFactor(); }

bool Canvas::IsRootCanvas() const {
    for (const Transform* t = GetTransform().GetParent(); t != nullptr; t = t->GetParent()) {
        if (t->GetGameObject().FindComponent<Canvas>() != nullptr) {
            return false;
        }
    }
    return true;
}

void Canvas::ApplyToTransform() {
    Transform& transform = GetTransform();
    const glm::vec2 screen(Screen::Size());
    const float scale = GetScaleFactor();
    transform.SetPosition(glm::vec3(screen * 0.5f, transform.GetPosition().z));
    transform.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    transform.SetLocalScale(glm::vec3(scale));
}

void Canvas::Awake() {
    if (IsRootCanvas()) {
        ApplyToTransform();
    }
}

void Canvas::Fields(FieldVisitor& visitor) {
    visitor.Field("sortingOrder", sortingOrder);
    visitor.Field("referenceResolution", referenceResolution);
    visitor.Field("matchWidthOrHeight", matchWidthOrHeight);
}

}  // namespace hl
