/*
 * Builds a fixed render list that mixes the kinds of drawing a game frame holds: solid, outlined
 * and transparent boxes, particles, texts in the world and a layered interface. BuildTestScene
 * sets the camera and light, then each helper appends its part to the same list. Everything
 * derives from loop indices, with no clock or random source, so equal arguments give the same
 * scene and timings can be compared between runs.
 */
#include "TestScene.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace hl {

namespace {

// Opaque colours; users that want transparency overwrite the alpha in their own copy.
const glm::vec4 kPalette[6] = {{0.90f, 0.25f, 0.30f, 1.0f}, {0.25f, 0.65f, 0.95f, 1.0f}, {0.30f, 0.80f, 0.40f, 1.0f},
                               {0.98f, 0.80f, 0.20f, 1.0f}, {0.65f, 0.40f, 0.90f, 1.0f}, {0.95f, 0.55f, 0.20f, 1.0f}};

void AddBoxes(RenderList& frame) {
    const int columns = 20;
    const int rows = 15;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // The index drives all variation through remainders. Index 64 (row 3, column 4) is a
            // plain box, since 64 % 7 is 1, of height 0.4 + 0.3 * 3 = 1.3, turned by 832 % 30 = 22
            // degrees and coloured from palette entry 4.
            const int index = row * columns + column;
            MeshDraw draw;
            draw.mesh = index % 7 == 0 ? MeshKind::BevelledBox : MeshKind::Box;
            const float height = 0.4f + 0.3f * static_cast<float>((index * 37) % 5);
            // Subtracting 9.5 and 7 centres the 20 by 15 grid on the origin, and half the height
            // as y stands a unit box centred on its own origin on the ground. The spacing of 1.1
            // against a width of 0.9 leaves gaps between the boxes.
            const glm::vec3 position((static_cast<float>(column) - 9.5f) * 1.1f, height * 0.5f,
                                     (static_cast<float>(row) - 7.0f) * 1.1f);
            // The matrices apply in reverse order: scale, then turn, then move. Scaling after the
            // turn would skew the boxes.
            glm::mat4 model = glm::translate(glm::mat4(1.0f), position);
            model = glm::rotate(model, glm::radians(static_cast<float>((index * 13) % 30)), glm::vec3(0, 1, 0));
            draw.model = glm::scale(model, glm::vec3(0.9f, height, 0.9f));
            draw.color = kPalette[index % 6];
            // Picks 14 of the 300 boxes, and the transparent test below picks 18. The two sets do
            // not meet within the grid: the first index in both would be 345.
            if (index % 23 == 0) {
                draw.outline = true;
                draw.outlineColor = {1.0f, 1.0f, 1.0f, 1.0f};
                draw.outlineWidth = 3.0f;
            }
            if (index % 17 == 5) {
                draw.transparent = true;
                draw.renderQueue = 3000;
                // Has to follow the palette assignment, which would set the alpha back to 1.
                draw.color.a = 0.45f;
            }
            frame.meshes.push_back(draw);
        }
    }
}

void AddParticles(RenderList& frame) {
    for (int i = 0; i < 60; ++i) {
        // A rising spiral of about ten particles a turn, its radius growing from 1.0 to 3.95 and
        // its height from 3.0 to 4.77.
        const float angle = static_cast<float>(i) * 0.61f;
        const float radius = 1.0f + 0.05f * static_cast<float>(i);
        ParticleQuad particle;
        particle.position = {std::cos(angle) * radius, 3.0f + 0.03f * static_cast<float>(i), std::sin(angle) * radius};
        particle.size = 0.18f;
        particle.color = kPalette[i % 6];
        particle.color.a = 0.85f;
        frame.particles.push_back(particle);
    }
}

void AddWorldTexts(RenderList& frame) {
    const char* const labels[4] = {"+10", "Great!", "+25", "Perfect"};
    for (int i = 0; i < 4; ++i) {
        WorldText text;
        text.position = {-6.0f + 4.0f * static_cast<float>(i), 2.5f, -2.0f};
        text.faceCamera = true;
        text.text = labels[i];
        text.fontSize = 8.0f;
        text.color = {1.0f, 1.0f, 1.0f, 1.0f};
        text.bold = true;
        frame.texts.push_back(text);
    }
}

void AddUi(RenderList& frame, const glm::vec2& viewport, const std::string& spritePath) {
    const glm::vec4 dark(0.08f, 0.10f, 0.16f, 0.85f);
    const glm::vec4 white(1.0f);
    // Rectangles are x, y, width, height with y growing upwards, so the header is measured down
    // from the viewport's height and the footer up from 0. Each background is added before what
    // lies on it.
    const float top = viewport.y;
    // Header: a bar, the level, the coins.
    frame.ui.push_back(UiRect({0.0f, top - 90.0f, viewport.x, 90.0f}, dark));
    UiDraw level = UiText({0.0f, top - 90.0f, viewport.x, 90.0f}, "Level 12", 44.0f, white);
    level.bold = true;
    frame.ui.push_back(level);
    frame.ui.push_back(
        UiSprite({viewport.x - 230.0f, top - 70.0f, 50.0f, 50.0f}, spritePath, {1.0f, 0.85f, 0.2f, 1.0f}));
    frame.ui.push_back(
        UiText({viewport.x - 170.0f, top - 70.0f, 150.0f, 50.0f}, "1250", 36.0f, white, TextAlignH::Left));
    // A goal bar: a track and its fill.
    frame.ui.push_back(UiRect({40.0f, top - 130.0f, viewport.x - 80.0f, 20.0f}, {1.0f, 1.0f, 1.0f, 0.25f}));
    // Filled to 60 percent: at a width of 1280 the track is 1200 wide and the fill 720.
    frame.ui.push_back(UiRect({40.0f, top - 130.0f, (viewport.x - 80.0f) * 0.6f, 20.0f}, {0.3f, 0.85f, 0.4f, 1.0f}));
    // Step indicator dots.
    for (int i = 0; i < 10; ++i) {
        const float x = viewport.x * 0.5f - 135.0f + 30.0f * static_cast<float>(i);
        frame.ui.push_back(UiSprite({x, top - 165.0f, 20.0f, 20.0f}, spritePath,
                                    i < 4 ? glm::vec4(0.3f, 0.85f, 0.4f, 1.0f) : glm::vec4(1.0f, 1.0f, 1.0f, 0.5f)));
    }
    // Footer: four bonus buttons with a label and a price each.
    frame.ui.push_back(UiRect({0.0f, 0.0f, viewport.x, 120.0f}, dark));
    const char* const names[4] = {"Rotate", "Clear", "Undo", "Hint"};
    for (int i = 0; i < 4; ++i) {
        // Four buttons of 150 with gaps of 20 span 660, so starting 330 left of the middle centres
        // the row. At a width of 1280 they start at 310, 480, 650 and 820.
        const float x = viewport.x * 0.5f - 330.0f + 170.0f * static_cast<float>(i);
        frame.ui.push_back(UiRect({x, 15.0f, 150.0f, 90.0f}, kPalette[i]));
        frame.ui.push_back(UiRect({x + 4.0f, 19.0f, 142.0f, 40.0f}, {0.0f, 0.0f, 0.0f, 0.25f}));
        UiDraw name = UiText({x, 55.0f, 150.0f, 50.0f}, names[i], 28.0f, white);
        name.bold = true;
        frame.ui.push_back(name);
        frame.ui.push_back(UiText({x, 19.0f, 150.0f, 40.0f}, i < 2 ? "100" : "250", 22.0f, white));
        frame.ui.push_back(UiSprite({x + 8.0f, 27.0f, 24.0f, 24.0f}, spritePath, {1.0f, 0.85f, 0.2f, 1.0f}));
    }
    // A settings button, turned a little, and a multi-line hint.
    UiDraw settings = UiRect({20.0f, top - 70.0f, 50.0f, 50.0f}, {0.9f, 0.9f, 0.95f, 1.0f});
    settings.rotation = 15.0f;
    frame.ui.push_back(settings);
    frame.ui.push_back(UiRect({viewport.x * 0.5f - 260.0f, 135.0f, 520.0f, 70.0f}, {0.0f, 0.0f, 0.0f, 0.35f}));
    frame.ui.push_back(UiText({0.0f, 130.0f, viewport.x, 80.0f}, "Drag a group onto the board\nto link the colours",
                              26.0f, {1.0f, 1.0f, 1.0f, 0.9f}));
}

}  // namespace

RenderList BuildTestScene(const glm::vec2& viewport, const std::string& spritePath) {
    RenderList frame;
    // The camera and the interface take the same viewport, which should match the size being
    // drawn.
    frame.camera.viewport = viewport;
    frame.camera.position = {0.0f, 14.0f, -16.0f};
    // GLM builds the quaternion from angles in radians; this one is a pitch of 42 degrees about x.
    frame.camera.rotation = glm::quat(glm::radians(glm::vec3(42.0f, 0.0f, 0.0f)));
    frame.camera.fieldOfView = 55.0f;
    frame.clearColor = {0.18f, 0.22f, 0.32f, 1.0f};
    frame.light.direction = {0.4f, -1.0f, 0.6f};
    frame.light.ambient = glm::vec3(0.38f);
    AddBoxes(frame);
    AddParticles(frame);
    AddWorldTexts(frame);
    AddUi(frame, viewport, spritePath);
    return frame;
}

}  // namespace hl
