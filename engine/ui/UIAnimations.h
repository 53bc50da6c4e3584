#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/anim/Tweens.h"

namespace hl {

class Image;
class RectTransform;
class Text;

// Tweens of UI properties, bound to the element: they stop, without their
// completion, when it is destroyed. Each returns the tween to chain or to
// put into a sequence.
//
//   hl::AnimateAnchors(*panel, {0.5f, 0.0f}, 0.5f);  // slide to the bottom centre
Tween& AnimateAnchorMin(RectTransform& rect, const glm::vec2& end, float duration);
Tween& AnimateAnchorMax(RectTransform& rect, const glm::vec2& end, float duration);
// Both anchors in one tween: to `min` and `max`, or both to one point.
Tween& AnimateAnchors(RectTransform& rect, const glm::vec2& min, const glm::vec2& max, float duration);
Tween& AnimateAnchors(RectTransform& rect, const glm::vec2& point, float duration);
Tween& AnimateAnchoredPosition(RectTransform& rect, const glm::vec2& end, float duration);

Tween& Fade(Image& image, float alpha, float duration);
Tween& AnimateColor(Text& text, const glm::vec4& end, float duration);
Tween& Fade(Text& text, float alpha, float duration);

}  // namespace hl
