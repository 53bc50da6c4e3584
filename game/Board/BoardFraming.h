#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/CameraMath.h"

namespace huelink {

// The screen in three bands, bottom to top: the deck (columns, box, queue
// count, footer), the board, and the header (header, level title, step
// indicator). The UI canvas matches the screen's height, so the bands are
// fixed shares of it. Pixels, origin bottom left.
struct ScreenBands {
    float width = 0.0f;
    float height = 0.0f;
    float deckTop = 0.0f;       // the deck band runs from 0 up to here
    float headerBottom = 0.0f;  // the header band runs from here to the top
    float boxCentre = 0.0f;     // the height of the deck box's centre: the footer's row

    bool operator==(const ScreenBands& other) const = default;
};

ScreenBands BandsOf(glm::vec2 screen);

// The height of the UI's canvas in its own units, whatever the screen's height.
constexpr float kCanvasHeight = 1920.0f;

// A box in world space, its faces along the axes.
struct WorldBox {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
};

// The largest board around the step's settled place: the 7 x 9 grid of the
// layouts, with the tiles' own size and the plates under the groups.
WorldBox BoardExtent();

// The smallest screen rectangle that holds the box's eight corners.
struct ScreenRect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
};
ScreenRect ProjectBox(const hl::CameraView& camera, const WorldBox& box);

// Where the camera and the deck stand on a screen. The camera keeps the
// turn and field of view of `camera`; it frames the board's extent inside
// the board band, centred, as large as fits; the deck's box stands on the
// footer's row below it.
struct BoardFrame {
    glm::vec3 cameraPosition{0.0f};
    glm::vec3 deckPosition{0.0f};
};
// The deck's extent around its origin, for a deck at world z `deckZ`.
WorldBox DeckExtent(const WorldBox& local, float deckZ);

// The last framing is kept: every level's start asks for the same one.
BoardFrame FrameBoard(hl::CameraView camera, const ScreenBands& bands);

}  // namespace huelink
