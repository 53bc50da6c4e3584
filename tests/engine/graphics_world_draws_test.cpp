#include <gtest/gtest.h>

#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Outline.h"
#include "graphics_fixture.h"

namespace {

class WorldDrawsTest : public test::GraphicsTest {
protected:
    hl::RenderList Draw() {
        hl::RenderList frame;
        frame.meshes.resize(3);  // left over from an earlier frame
        hl::BuildWorldDraws(scene(), frame);
        return frame;
    }
};

struct ExpectedDraw {
    float x;  // where the object stands; names the draw
    hl::MeshKind mesh;
    glm::vec4 color;
    bool transparent;
    int renderQueue;
    bool outline;
};

TEST_F(WorldDrawsTest, OneDrawPerShownRendererInSceneOrder) {
    Load("Draws");
    const hl::RenderList frame = Draw();

    // Inactive objects (x 2), children of inactive ones (x 3) and disabled
    // renderers (x 4) draw nothing; the masked quad keeps its queue 3002 and
    // stays ahead of the glass in the list (the renderer sorts by queue).
    const ExpectedDraw expected[] = {
        {1, hl::MeshKind::BevelledBox, {1, 0, 0, 1}, false, 2000, false},
        {5, hl::MeshKind::Quad, {0, 1, 0, 0.5f}, true, 3002, false},
        {6, hl::MeshKind::Quad, {0, 0, 1, 0.5f}, true, 3000, false},
        {7, hl::MeshKind::Box, {1, 0, 0, 1}, false, 2000, true},        // outline from the parent
        {8, hl::MeshKind::Cylinder, {1, 1, 1, 1}, false, 2000, false},  // its outline is off
    };
    ASSERT_EQ(frame.meshes.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const ExpectedDraw& want = expected[i];
        const hl::MeshDraw& draw = frame.meshes[i];
        SCOPED_TRACE("draw at x " + std::to_string(want.x));
        EXPECT_FLOAT_EQ(draw.model[3].x, want.x);
        EXPECT_EQ(draw.mesh, want.mesh);
        EXPECT_EQ(draw.color, want.color);
        EXPECT_EQ(draw.transparent, want.transparent);
        EXPECT_EQ(draw.renderQueue, want.renderQueue);
        EXPECT_EQ(draw.outline, want.outline);
    }
    EXPECT_EQ(frame.meshes[3].outlineColor, glm::vec4(1, 0, 1, 1));
    EXPECT_FLOAT_EQ(frame.meshes[3].outlineWidth, 6.0f);
    // The model matrix carries the scale.
    EXPECT_FLOAT_EQ(frame.meshes[0].model[0].x, 2.0f);
}

TEST_F(WorldDrawsTest, CameraLightAndTextComeFromTheScene) {
    Load("Draws");
    const hl::RenderList frame = Draw();

    EXPECT_EQ(frame.camera.position, glm::vec3(0, 2, -10));
    EXPECT_EQ(frame.clearColor, glm::vec4(0x10 / 255.0f, 0x20 / 255.0f, 0x30 / 255.0f, 1));
    // The first enabled light; turned 90 degrees about x it shines straight down.
    EXPECT_FLOAT_EQ(frame.light.intensity, 0.8f);
    EXPECT_EQ(frame.light.color, glm::vec3(1, 0.5f, 0));
    EXPECT_EQ(frame.light.ambient, glm::vec3(0.2f));
    EXPECT_NEAR(frame.light.direction.y, -1.0f, 1e-5f);

    ASSERT_EQ(frame.texts.size(), 1u);  // the empty label draws nothing
    const hl::WorldText& text = frame.texts[0];
    EXPECT_EQ(text.text, "Huelink");
    EXPECT_EQ(text.position, glm::vec3(0, 3, 0));
    EXPECT_FLOAT_EQ(text.fontSize, 16.0f);  // 8, scaled by 2
    EXPECT_EQ(text.color, glm::vec4(1, 1, 0, 1));
    EXPECT_TRUE(text.faceCamera);
}

TEST_F(WorldDrawsTest, SwitchingOutlinesRenderersAndObjectsShowsAtOnce) {
    Load("Draws");
    Find("Block").GetComponent<hl::Outline>()->SetEnabled(false);
    Find("Dim block").GetComponent<hl::Outline>()->SetEnabled(true);
    Find("Plain").SetActive(false);
    Find("Disabled").GetComponent<hl::MeshRenderer>()->SetEnabled(true);
    const hl::RenderList frame = Draw();

    ASSERT_EQ(frame.meshes.size(), 5u);
    EXPECT_FLOAT_EQ(frame.meshes[0].model[3].x, 4.0f);
    EXPECT_FALSE(frame.meshes[3].outline);
    EXPECT_TRUE(frame.meshes[4].outline);
}

TEST_F(WorldDrawsTest, RuntimeFrameDrawsTheSceneAndForgetsTheLastOne) {
    Load("Draws");
    runtime.Frame();
    EXPECT_EQ(runtime.LastFrame().meshes.size(), 5u);
    Load("Renderers");  // no camera, no light
    runtime.Frame();
    EXPECT_EQ(runtime.LastFrame().meshes.size(), 3u);
    EXPECT_TRUE(runtime.LastFrame().texts.empty());
    EXPECT_FLOAT_EQ(runtime.LastFrame().light.intensity, hl::LightSetup().intensity);
}

}  // namespace
