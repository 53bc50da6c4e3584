#include "Board/BoardFraming.h"

#include <algorithm>
#include <optional>

namespace huelink {

namespace {

// Shares of the screen's height, in units of the UI's canvas (kCanvasHeight high).
constexpr float kHeaderBand = 400.0f;  // below the step indicator
constexpr float kDeckBand = 650.0f;    // above the columns' tallest group
constexpr float kBoxRow = 200.0f;      // the footer's buttons; the give-up button waits below the box
constexpr float kMargin = 10.0f;       // between the board and a band's edge

// The layouts' grid: 7 x 9 cells of one tile pitch around the step's root.
constexpr float kPitch = 1.25f;
constexpr float kHalfColumns = 3.5f;
constexpr float kHalfRows = 4.5f;
// Tiles and their groups' plates stay inside their cells; the tiles are
// drawn from a little below the board's plane to a little above it.
constexpr float kTileBottom = -0.15f;
constexpr float kTileTop = 0.05f;

// Around the deck's origin: its box, and everything it draws (the box, the
// three columns with a column group on top of two covered ones, pulsing).
const WorldBox kBox{{-1.1f, -0.2f, -0.9f}, {1.1f, 0.9f, 0.9f}};
const WorldBox kDeck{{-4.3f, -0.2f, -0.9f}, {4.3f, 1.1f, 4.4f}};

constexpr int kSteps = 40;

// The camera at `distance` from `target` along its view.
hl::CameraView At(hl::CameraView camera, const glm::vec3& target, const float distance) {
    camera.position = target - hl::CameraForward(camera) * distance;
    return camera;
}

float CentreY(const ScreenRect& rect) { return (rect.min.y + rect.max.y) * 0.5f; }

// The target's z (along the board) that centres `box` at screen height `y`.
float CentreOn(const hl::CameraView& camera, const WorldBox& box, const float distance, const float y) {
    float low = -60.0f;  // the target's z lies between these, well past any board
    float high = 60.0f;
    for (int i = 0; i < kSteps; ++i) {
        const float middle = (low + high) * 0.5f;
        const ScreenRect rect = ProjectBox(At(camera, {0.0f, 0.0f, middle}, distance), box);
        // A target further along z puts the camera further along: the box is drawn lower.
        if (CentreY(rect) > y) {
            low = middle;
        } else {
            high = middle;
        }
    }
    return (low + high) * 0.5f;
}

}  // namespace

ScreenBands BandsOf(const glm::vec2 screen) {
    const float scale = screen.y / kCanvasHeight;
    ScreenBands bands;
    bands.width = screen.x;
    bands.height = screen.y;
    bands.deckTop = kDeckBand * scale;
    bands.headerBottom = screen.y - kHeaderBand * scale;
    bands.boxCentre = kBoxRow * scale;
    return bands;
}

WorldBox BoardExtent() {
    const float halfWidth = kHalfColumns * kPitch;
    const float halfDepth = kHalfRows * kPitch;
    return {{-halfWidth, kTileBottom, -halfDepth}, {halfWidth, kTileTop, halfDepth}};
}

ScreenRect ProjectBox(const hl::CameraView& camera, const WorldBox& box) {
    ScreenRect rect{{1e9f, 1e9f}, {-1e9f, -1e9f}};
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 point((corner & 1) ? box.max.x : box.min.x, (corner & 2) ? box.max.y : box.min.y,
                              (corner & 4) ? box.max.z : box.min.z);
        const glm::vec2 screen(hl::WorldToScreen(camera, point));
        rect.min = glm::min(rect.min, screen);
        rect.max = glm::max(rect.max, screen);
    }
    return rect;
}

namespace {

struct Placed {
    hl::CameraView camera;
    float deckZ = 0.0f;
};

// The camera at `distance` with the board centred in its band, and the deck's
// z that puts its box on the footer's row.
Placed PlaceAt(const hl::CameraView& camera, const ScreenBands& bands, const float distance) {
    const float bandCentre = (bands.deckTop + bands.headerBottom) * 0.5f;
    Placed placed;
    placed.camera = At(camera, {0.0f, 0.0f, CentreOn(camera, BoardExtent(), distance, bandCentre)}, distance);
    float low = -120.0f;
    float high = 120.0f;
    for (int i = 0; i < kSteps; ++i) {
        const float middle = (low + high) * 0.5f;
        // A deck further along z is drawn higher.
        if (CentreY(ProjectBox(placed.camera, DeckExtent(kBox, middle))) > bands.boxCentre) {
            high = middle;
        } else {
            low = middle;
        }
    }
    placed.deckZ = (low + high) * 0.5f;
    return placed;
}

}  // namespace

WorldBox DeckExtent(const WorldBox& local, const float deckZ) {
    const glm::vec3 shift(0.0f, 0.0f, deckZ);
    return {local.min + shift, local.max + shift};
}

BoardFrame FrameBoard(hl::CameraView camera, const ScreenBands& bands) {
    camera.viewport = {bands.width, bands.height};
    struct Kept {
        hl::CameraView camera;
        ScreenBands bands;
        BoardFrame frame;
    };
    static std::optional<Kept> kept;
    if (kept && kept->camera == camera && kept->bands == bands) {
        return kept->frame;
    }
    const hl::CameraView asked = camera;
    const float margin = kMargin * bands.height / kCanvasHeight;
    const float bandHeight = bands.headerBottom - bands.deckTop - 2.0f * margin;
    const float bandWidth = bands.width - 2.0f * margin;

    // The nearest camera at which the board fits its band and the deck, at
    // its tallest, fits the width and stays below the band's top.
    float near = 1.0f;
    float far = 400.0f;
    for (int i = 0; i < kSteps; ++i) {
        const float distance = (near + far) * 0.5f;
        const Placed placed = PlaceAt(camera, bands, distance);
        const ScreenRect board = ProjectBox(placed.camera, BoardExtent());
        const ScreenRect deck = ProjectBox(placed.camera, DeckExtent(kDeck, placed.deckZ));
        const bool fits = board.max.x - board.min.x <= bandWidth && board.max.y - board.min.y <= bandHeight &&
                          deck.max.x - deck.min.x <= bandWidth && deck.max.y <= bands.deckTop;
        if (fits) {
            far = distance;
        } else {
            near = distance;
        }
    }
    const Placed placed = PlaceAt(camera, bands, far);
    const BoardFrame frame{placed.camera.position, {0.0f, 0.0f, placed.deckZ}};
    kept = Kept{asked, bands, frame};
    return frame;
}

}  // namespace huelink
