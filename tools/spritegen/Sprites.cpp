/*
 * Draws a set of named pictures entirely in code. AllSprites gives each picture its own canvas in
 * a separate block, layers shapes on it from back to front and adds it to the list under its name;
 * DesktopIcon makes one more picture on its own. The helpers at the top build arcs, stars and
 * shared symbols from the basic canvas shapes. Positions are fractions of the picture, so a canvas
 * of another size keeps the same layout.
 */
#include "Sprites.h"

#include <cmath>

namespace spritegen {

namespace {

// The single value fills all four components, so this white is opaque.
const glm::vec4 kWhite(1.0f);
const glm::vec4 kShadow(0.0f, 0.0f, 0.0f, 0.25f);
const glm::vec4 kGold(1.0f, 0.78f, 0.16f, 1.0f);
const glm::vec4 kGoldDark(0.85f, 0.55f, 0.05f, 1.0f);
const glm::vec4 kRed(0.90f, 0.22f, 0.25f, 1.0f);
constexpr float kPi = 3.14159265f;
constexpr int kIcon = 128;

// The sine is negated because y points down, so angles run counter-clockwise on screen with 90 at
// the top: radius 0.28 around (0.5, 0.5) gives (0.5, 0.22).
glm::vec2 OnCircle(const glm::vec2& centre, const float radius, const float degrees) {
    const float a = degrees * kPi / 180.0f;
    return centre + radius * glm::vec2(std::cos(a), -std::sin(a));
}

// An arc as short line pieces, from `from` to `to` degrees (counter-clockwise).
void Arc(Canvas& c, const glm::vec2& centre, const float radius, const float from, const float to, const float width,
         const glm::vec4& colour) {
    // A quarter turn makes steps of 5.625 degrees. The round line ends overlap and close the
    // joints, which stays invisible only with an opaque colour.
    const int pieces = 16;
    for (int i = 0; i < pieces; ++i) {
        const float a0 = from + (to - from) * static_cast<float>(i) / pieces;
        const float a1 = from + (to - from) * static_cast<float>(i + 1) / pieces;
        c.Line(OnCircle(centre, radius, a0), OnCircle(centre, radius, a1), width, colour);
    }
}

// The cone's point at x 0.26 is hidden inside the box, so the two shapes join without a gap. The
// cone ends at x 0.54, leaving the right side free for arcs or a cross.
void Speaker(Canvas& c) {
    c.RoundRect({0.16f, 0.38f}, {0.34f, 0.62f}, 0.03f, kWhite);
    c.Triangle({0.26f, 0.5f}, {0.54f, 0.18f}, {0.54f, 0.82f}, kWhite);
}

void Phone(Canvas& c) {
    c.RoundRect({0.33f, 0.14f}, {0.67f, 0.86f}, 0.07f, kWhite);
    // The screen goes on after the body, which would otherwise cover it.
    c.RoundRect({0.38f, 0.22f}, {0.62f, 0.74f}, 0.02f, glm::vec4(0.25f, 0.3f, 0.45f, 1.0f));
}

// Each of the five points is two triangles that share the line from the centre to the tip. The
// first tip is at 90 degrees, straight up, with its notches at 54 and 126; `inner` sets how deep
// the notches are.
void Star(Canvas& c, const glm::vec2& centre, const float outer, const float inner, const glm::vec4& colour) {
    for (int i = 0; i < 5; ++i) {
        const float tip = 90.0f + 72.0f * static_cast<float>(i);
        c.Triangle(centre, OnCircle(centre, inner, tip - 36.0f), OnCircle(centre, outer, tip), colour);
        c.Triangle(centre, OnCircle(centre, outer, tip), OnCircle(centre, inner, tip + 36.0f), colour);
    }
}

Canvas Icon() { return Canvas(kIcon); }

}  // namespace

std::vector<Sprite> AllSprites() {
    std::vector<Sprite> sprites;

    {
        Canvas c = Icon();
        c.RoundRect({0.24f, 0.18f}, {0.42f, 0.82f}, 0.05f, kWhite);
        c.RoundRect({0.58f, 0.18f}, {0.76f, 0.82f}, 0.05f, kWhite);
        sprites.push_back({"icon-pause", c});
    }
    {
        Canvas c = Icon();
        c.Triangle({0.3f, 0.18f}, {0.3f, 0.82f}, {0.82f, 0.5f}, kWhite);
        sprites.push_back({"icon-play", c});
    }
    {
        Canvas c = Icon();
        Speaker(c);
        // From -45 to 45 degrees the arcs open to the right. The outer one reaches x 0.52 + 0.30 +
        // 0.03 = 0.85.
        Arc(c, {0.52f, 0.5f}, 0.16f, -45.0f, 45.0f, 0.06f, kWhite);
        Arc(c, {0.52f, 0.5f}, 0.30f, -45.0f, 45.0f, 0.06f, kWhite);
        sprites.push_back({"icon-sound-on", c});
    }
    {
        Canvas c = Icon();
        Speaker(c);
        c.Line({0.64f, 0.36f}, {0.88f, 0.64f}, 0.07f, kWhite);
        c.Line({0.64f, 0.64f}, {0.88f, 0.36f}, 0.07f, kWhite);
        sprites.push_back({"icon-sound-off", c});
    }
    {
        Canvas c = Icon();
        Phone(c);
        // The outer bar on each side is shorter than the inner one, so the shaking seems to fade
        // outwards.
        c.Line({0.2f, 0.36f}, {0.2f, 0.64f}, 0.06f, kWhite);
        c.Line({0.1f, 0.42f}, {0.1f, 0.58f}, 0.06f, kWhite);
        c.Line({0.8f, 0.36f}, {0.8f, 0.64f}, 0.06f, kWhite);
        c.Line({0.9f, 0.42f}, {0.9f, 0.58f}, 0.06f, kWhite);
        sprites.push_back({"icon-vibrate-on", c});
    }
    {
        Canvas c = Icon();
        Phone(c);
        // Drawn last so that the red stroke crosses over the phone.
        c.Line({0.18f, 0.18f}, {0.82f, 0.82f}, 0.08f, kRed);
        sprites.push_back({"icon-vibrate-off", c});
    }
    {
        Canvas c = Icon();
        // The half circle ends at x 0.32 and 0.68, where the two straight lines carry on down.
        // They stop at y 0.5, inside the body that starts at 0.46, so no gap shows.
        Arc(c, {0.5f, 0.42f}, 0.18f, 0.0f, 180.0f, 0.08f, kWhite);
        c.Line({0.32f, 0.42f}, {0.32f, 0.5f}, 0.08f, kWhite);
        c.Line({0.68f, 0.42f}, {0.68f, 0.5f}, 0.08f, kWhite);
        c.RoundRect({0.22f, 0.46f}, {0.78f, 0.86f}, 0.06f, kWhite);
        c.Circle({0.5f, 0.63f}, 0.05f, glm::vec4(0.3f, 0.3f, 0.3f, 1.0f));
        sprites.push_back({"icon-lock", c});
    }
    {
        // Half a turn: an arc with an arrow head.
        Canvas c = Icon();
        Arc(c, {0.5f, 0.5f}, 0.28f, 20.0f, 300.0f, 0.1f, kWhite);
        c.Triangle(OnCircle({0.5f, 0.5f}, 0.14f, 20.0f), OnCircle({0.5f, 0.5f}, 0.42f, 20.0f),
                   OnCircle({0.5f, 0.5f}, 0.28f, 60.0f), kWhite);
        sprites.push_back({"GlobalBonus/icon-bonus-1", c});
    }
    {
        // A burst: the tile group clears away.
        Canvas c = Icon();
        for (int i = 0; i < 8; ++i) {
            // Starting at 22.5 puts rays at 67.5 and 112.5 degrees, one on either side of the
            // star's upward tip.
            const float a = 22.5f + 45.0f * static_cast<float>(i);
            c.Line(OnCircle({0.5f, 0.5f}, 0.22f, a), OnCircle({0.5f, 0.5f}, 0.42f, a), 0.08f, kWhite);
        }
        Star(c, {0.5f, 0.5f}, 0.22f, 0.1f, kWhite);
        sprites.push_back({"GlobalBonus/icon-bonus-2", c});
    }
    {
        Canvas c(512);
        // The gradient is opaque and covers the whole picture, so it has to come before the
        // circles. They add 8% white each and leave the alpha at 1.
        c.Gradient(glm::vec4(0.36f, 0.56f, 0.93f, 1.0f), glm::vec4(0.55f, 0.36f, 0.82f, 1.0f));
        const glm::vec4 soft(1.0f, 1.0f, 1.0f, 0.08f);
        c.Circle({0.15f, 0.2f}, 0.18f, soft);
        c.Circle({0.85f, 0.35f}, 0.25f, soft);
        c.Circle({0.3f, 0.8f}, 0.22f, soft);
        c.Circle({0.78f, 0.88f}, 0.12f, soft);
        sprites.push_back({"SpriteBackground/background", c});
    }
    {
        Canvas c = Icon();
        c.RoundRect({0.0f, 0.0f}, {1.0f, 1.0f}, 0.18f, kWhite);
        sprites.push_back({"ui-panel", c});
    }
    {
        Canvas c = Icon();
        // The shadow goes first. The face ends at y 0.92, so a strip of shadow 0.08 high, about 10
        // pixels, remains visible below it.
        c.RoundRect({0.0f, 0.06f}, {1.0f, 1.0f}, 0.3f, kShadow);
        c.RoundRect({0.0f, 0.0f}, {1.0f, 0.92f}, 0.3f, kWhite);
        sprites.push_back({"ui-button", c});
    }
    {
        Canvas c = Icon();
        // Radius 0.49 leaves a little over one pixel to the border, enough for the softened edge
        // not to be cut off.
        c.Circle({0.5f, 0.5f}, 0.49f, kWhite);
        sprites.push_back({"ui-circle", c});
    }
    {
        Canvas c = Icon();
        c.Circle({0.5f, 0.5f}, 0.46f, kGoldDark);
        // The face sits 0.03 higher than the dark disc, so the rim is 0.01 thick at the top and
        // 0.07 at the bottom, which gives the coin depth.
        c.Circle({0.5f, 0.47f}, 0.42f, kGold);
        c.Ring({0.5f, 0.47f}, 0.3f, 0.04f, kGoldDark);
        Star(c, {0.5f, 0.47f}, 0.18f, 0.08f, kGoldDark);
        sprites.push_back({"icon-coin", c});
    }
    {
        Canvas c = Icon();
        Arc(c, {0.5f, 0.5f}, 0.28f, 60.0f, 350.0f, 0.1f, kWhite);
        c.Triangle(OnCircle({0.5f, 0.5f}, 0.14f, 60.0f), OnCircle({0.5f, 0.5f}, 0.42f, 60.0f),
                   OnCircle({0.5f, 0.5f}, 0.28f, 100.0f), kWhite);
        sprites.push_back({"icon-reload", c});
    }
    {
        // The shine: a slanted band of light.
        Canvas c = Icon();
        c.Line({0.7f, 0.02f}, {0.3f, 0.98f}, 0.22f, glm::vec4(1.0f, 1.0f, 1.0f, 0.35f));
        // The narrow line blends over the wide one, so the alpha is about 0.67 in the middle and
        // 0.35 at the sides.
        c.Line({0.7f, 0.02f}, {0.3f, 0.98f}, 0.1f, glm::vec4(1.0f, 1.0f, 1.0f, 0.5f));
        sprites.push_back({"ui-shine", c});
    }
    {
        Canvas c(256);
        // Twelve wedges, one every 30 degrees and 14 degrees wide, leave gaps of 16 degrees
        // between them. They come together only at the centre.
        for (int i = 0; i < 12; ++i) {
            const float a = 30.0f * static_cast<float>(i);
            c.Triangle({0.5f, 0.5f}, OnCircle({0.5f, 0.5f}, 0.5f, a - 7.0f), OnCircle({0.5f, 0.5f}, 0.5f, a + 7.0f),
                       glm::vec4(1.0f, 1.0f, 1.0f, 0.35f));
        }
        sprites.push_back({"ui-sunburst", c});
    }
    {
        Canvas c = Icon();
        // The centre is below the middle because a star reaches less far down than up: the top tip
        // is at y 0.07 and the lower tips at about 0.90.
        Star(c, {0.5f, 0.53f}, 0.46f, 0.2f, kGold);
        sprites.push_back({"icon-star", c});
    }
    {
        Canvas c = Icon();
        c.Circle({0.5f, 0.5f}, 0.46f, kRed);
        c.Line({0.33f, 0.33f}, {0.67f, 0.67f}, 0.1f, kWhite);
        c.Line({0.33f, 0.67f}, {0.67f, 0.33f}, 0.1f, kWhite);
        sprites.push_back({"icon-fail", c});
    }
    {
        Canvas c = Icon();
        // The teeth start at radius 0.2, inside the disc of radius 0.3 drawn next, so their round
        // inner ends do not show.
        for (int i = 0; i < 8; ++i) {
            const float a = 45.0f * static_cast<float>(i);
            c.Line(OnCircle({0.5f, 0.5f}, 0.2f, a), OnCircle({0.5f, 0.5f}, 0.4f, a), 0.14f, kWhite);
        }
        c.Circle({0.5f, 0.5f}, 0.3f, kWhite);
        c.Circle({0.5f, 0.5f}, 0.12f, glm::vec4(0.0f));
        sprites.push_back({"icon-settings", c});
    }
    {
        // The tutorial's pointing hand: the fingertip at the top centre.
        Canvas c = Icon();
        const glm::vec4 edge(0.15f, 0.17f, 0.25f, 1.0f);
        // Both dark shapes come before both white ones. Drawing the white finger before the dark
        // palm would leave the palm's outline across the finger. The white shapes are 0.03 smaller
        // where the outline shows, with radii reduced by the same amount so the line keeps its
        // width round the corners.
        c.RoundRect({0.39f, 0.0f}, {0.61f, 0.62f}, 0.11f, edge);
        c.RoundRect({0.22f, 0.4f}, {0.84f, 1.0f}, 0.16f, edge);
        c.RoundRect({0.42f, 0.03f}, {0.58f, 0.62f}, 0.08f, kWhite);
        c.RoundRect({0.25f, 0.43f}, {0.81f, 0.97f}, 0.13f, kWhite);
        c.Line({0.52f, 0.5f}, {0.52f, 0.62f}, 0.03f, edge);
        c.Line({0.66f, 0.5f}, {0.66f, 0.62f}, 0.03f, edge);
        sprites.push_back({"icon-hand", c});
    }
    {
        // A crown: three points on a band.
        Canvas c = Icon();
        // The points end at y 0.74, within the band that runs from 0.62 to 0.82. Everything here
        // is the same opaque gold, so the overlaps disappear.
        c.Triangle({0.14f, 0.74f}, {0.14f, 0.26f}, {0.42f, 0.74f}, kGold);
        c.Triangle({0.3f, 0.74f}, {0.5f, 0.2f}, {0.7f, 0.74f}, kGold);
        c.Triangle({0.58f, 0.74f}, {0.86f, 0.26f}, {0.86f, 0.74f}, kGold);
        c.RoundRect({0.14f, 0.62f}, {0.86f, 0.82f}, 0.03f, kGold);
        // Balls on the three tips, each centred 0.02 above its point so that it covers the sharp
        // end.
        c.Circle({0.14f, 0.24f}, 0.06f, kGold);
        c.Circle({0.5f, 0.18f}, 0.06f, kGold);
        c.Circle({0.86f, 0.24f}, 0.06f, kGold);
        c.RoundRect({0.2f, 0.68f}, {0.8f, 0.76f}, 0.02f, kGoldDark);
        sprites.push_back({"icon-crown", c});
    }
    return sprites;
}

Sprite DesktopIcon() {
    // Four coloured tiles on a board, three of them joined by links.
    Canvas c(256);
    c.RoundRect({0.04f, 0.04f}, {0.96f, 0.96f}, 0.2f, glm::vec4(0.2f, 0.24f, 0.45f, 1.0f));
    // A faint light layer over the upper half of the board only.
    c.RoundRect({0.04f, 0.04f}, {0.96f, 0.5f}, 0.2f, glm::vec4(1.0f, 1.0f, 1.0f, 0.06f));
    const glm::vec4 link(1.0f, 1.0f, 1.0f, 0.9f);
    // Both links start at the first tile, so the fourth stays unconnected. They are drawn before
    // the tiles, which then hide the line ends.
    c.Line({0.31f, 0.31f}, {0.69f, 0.31f}, 0.07f, link);
    c.Line({0.31f, 0.31f}, {0.31f, 0.69f}, 0.07f, link);
    const glm::vec4 colours[] = {kRed, glm::vec4(0.98f, 0.45f, 0.2f, 1.0f), glm::vec4(0.95f, 0.3f, 0.5f, 1.0f),
                                 glm::vec4(0.25f, 0.65f, 0.98f, 1.0f)};
    // Matched with `colours` by index; a further tile needs an entry in both arrays and a higher
    // loop limit.
    const glm::vec2 centres[] = {{0.31f, 0.31f}, {0.69f, 0.31f}, {0.31f, 0.69f}, {0.69f, 0.69f}};
    for (int i = 0; i < 4; ++i) {
        const glm::vec2 half(0.13f);
        // Back to front for each tile: a shadow moved down by 0.025, the tile itself, then a
        // highlight.
        c.RoundRect(centres[i] - half + glm::vec2(0.0f, 0.025f), centres[i] + half + glm::vec2(0.0f, 0.025f), 0.05f,
                    kShadow);
        c.RoundRect(centres[i] - half, centres[i] + half, 0.05f, colours[i]);
        // The highlight stays 0.03 inside the tile and stops just above its middle. For the first
        // tile it spans x 0.21 to 0.41 and y 0.21 to 0.29.
        c.RoundRect(centres[i] - half + glm::vec2(0.03f), centres[i] + glm::vec2(half.x - 0.03f, -0.02f), 0.03f,
                    glm::vec4(1.0f, 1.0f, 1.0f, 0.18f));
    }
    return {"huelink", c};
}

}  // namespace spritegen
