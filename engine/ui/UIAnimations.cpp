/*
 * Builds each tween from a getter and a setter over one property, handed to Tweens::To with an end
 * value and a duration. The lambdas hold the element by reference, so SetTarget with its Watch()
 * is what keeps a tween from touching a destroyed element. Colour tweens of images and texts share
 * two Graphic helpers, while rectangle tweens go through RectTransform's accessors.
 */
#include "engine/ui/UIAnimations.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace hl {

namespace {

// Writes all four channels at each step, so a fade running on the same graphic competes with it
// for alpha.
Tween& AnimateGraphicColor(Graphic& graphic, const glm::vec4& end, const float duration) {
    return Tweens::To<glm::vec4>([&graphic] { return graphic.color; },
                                 [&graphic](const glm::vec4 color) { graphic.color = color; }, end, duration)
        .SetTarget(graphic.Watch());
}

// Touches alpha alone: red, green and blue set elsewhere during the fade are kept.
Tween& FadeGraphic(Graphic& graphic, const float alpha, const float duration) {
    return Tweens::To<float>([&graphic] { return graphic.color.a; },
                             [&graphic](const float value) { graphic.color.a = value; }, alpha, duration)
        .SetTarget(graphic.Watch());
}

}  // namespace

Tween& AnimateAnchorMin(RectTransform& rect, const glm::vec2& end, const float duration) {
    return Tweens::To<glm::vec2>([&rect] { return rect.GetAnchorMin(); },
                                 [&rect](const glm::vec2 anchor) { rect.SetAnchorMin(anchor); }, end, duration)
        .SetTarget(rect.Watch());
}

Tween& AnimateAnchorMax(RectTransform& rect, const glm::vec2& end, const float duration) {
    return Tweens::To<glm::vec2>([&rect] { return rect.GetAnchorMax(); },
                                 [&rect](const glm::vec2 anchor) { rect.SetAnchorMax(anchor); }, end, duration)
        .SetTarget(rect.Watch());
}

// Packs both anchors into one vec4, min in x and y, max in z and w, so a single tween drives them
// in step. Min (0, 0) and max (1, 0.5) give the end value (0, 0, 1, 0.5).
Tween& AnimateAnchors(RectTransform& rect, const glm::vec2& min, const glm::vec2& max, const float duration) {
    return Tweens::To<glm::vec4>([&rect] { return glm::vec4(rect.GetAnchorMin(), rect.GetAnchorMax()); },
                                 [&rect](const glm::vec4 anchors) {
                                     rect.SetAnchorMin(glm::vec2(anchors.x, anchors.y));
                                     rect.SetAnchorMax(glm::vec2(anchors.z, anchors.w));
                                 },
                                 glm::vec4(min, max), duration)
        .SetTarget(rect.Watch());
}

// Anchors that start apart close onto the point: (0.5, 0) gives the end value (0.5, 0, 0.5, 0).
Tween& AnimateAnchors(RectTransform& rect, const glm::vec2& point, const float duration) {
    return AnimateAnchors(rect, point, point, duration);
}

Tween& AnimateAnchoredPosition(RectTransform& rect, const glm::vec2& end, const float duration) {
    return Tweens::To<glm::vec2>([&rect] { return rect.GetAnchoredPosition(); },
                                 [&rect](const glm::vec2 position) { rect.SetAnchoredPosition(position); }, end,
                                 duration)
        .SetTarget(rect.Watch());
}

Tween& Fade(Image& image, const float alpha, const float duration) { return FadeGraphic(image, alpha, duration); }

Tween& AnimateColor(Text& text, const glm::vec4& end, const float duration) {
    return AnimateGraphicColor(text, end, duration);
}

Tween& Fade(Text& text, const float alpha, const float duration) { return FadeGraphic(text, alpha, duration); }

}  // namespace hl
