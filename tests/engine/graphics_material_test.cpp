/*
 * Checks materials from file to draw values: what a good file loads as, what a bad one reports,
 * and when a renderer shares a material or owns a copy. Loading hands out one shared instance per
 * path. GetMaterial is the call that separates a renderer from it, so the sharing tests write
 * through GetMaterial and then look at the other holders for side effects.
 */
#include <gtest/gtest.h>

#include "engine/content/ContentError.h"
#include "engine/content/Instantiate.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "graphics_fixture.h"

namespace {

class MaterialTest : public test::GraphicsTest {};

// One material file and the values it must load with.
struct MaterialCase {
    const char* path;
    glm::vec4 color;
    bool transparent;
    int renderQueue;
};

TEST_F(MaterialTest, LoadsColourTransparencyAndQueue) {
    const MaterialCase cases[] = {
        {"Materials/Red", {1, 0, 0, 1}, false, 2000},
        {"Materials/Glass", {0, 0, 1, 0.5f}, true, 3000},  // transparent: queue 3000 unless set
        {"Materials/Mask", {0, 1, 0, 0.5f}, true, 3002},
    };
    for (const MaterialCase& c : cases) {
        SCOPED_TRACE(c.path);
        const auto material = hl::Resources::Load<hl::Material>(c.path);
        // A null material stops the test here, before the lines below dereference it.
        ASSERT_TRUE(material);
        EXPECT_EQ(material->name, c.path);
        // Exact comparison works because 0, 0.5 and 1 have exact float values.
        EXPECT_EQ(material->color, c.color);
        EXPECT_EQ(material->transparent, c.transparent);
        EXPECT_EQ(material->renderQueue, c.renderQueue);
    }
    // Loaded once, shared by every caller.
    EXPECT_EQ(hl::Resources::Load<hl::Material>("Materials/Red"), hl::Resources::Load<hl::Material>("Materials/Red"));
}

TEST_F(MaterialTest, BadFilesFailNamingFileAndField) {
    // The messages are fragments that must occur in the error text. For a file that is found but
    // wrong they give the file, the field and the reason; for the path that climbs out with ..
    // only the refusal is checked.
    const struct {
        const char* path;
        const char* message;
    } cases[] = {
        {"Materials/Missing", "Materials/Missing.json: file not found"},
        {"Materials/Bad/UnknownKey", "Materials/Bad/UnknownKey.json: colour: unknown field"},
        {"Materials/Bad/ByteColor", "Materials/Bad/ByteColor.json: color: colour components go from 0 to 1"},
        {"Materials/Bad/TransparentText", "Materials/Bad/TransparentText.json: transparent: expected true or false"},
        {"Materials/Bad/QueueFraction", "Materials/Bad/QueueFraction.json: renderQueue: expected an integer"},
        {"Materials/Bad/Broken", "Materials/Bad/Broken.json: not valid JSON"},
        {"../Materials/Red", "refused resource path"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        try {
            hl::Resources::Load<hl::Material>(c.path);
            // Reached only when the load did not throw. The failure is recorded without leaving
            // the loop, so the remaining cases still run.
            ADD_FAILURE() << "loaded";
        } catch (const hl::ContentError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

TEST_F(MaterialTest, SceneWithBadMaterialNamesSceneAndMaterial) {
    try {
        Load("BadMaterial");
        ADD_FAILURE() << "loaded";
    } catch (const hl::ContentError& error) {
        const std::string message = error.what();
        // The error has to lead from the scene through the field that refers to the material down
        // to the faulty field in the material's own file, so all three are looked for separately.
        EXPECT_NE(message.find("Scenes/BadMaterial.json"), std::string::npos) << message;
        EXPECT_NE(message.find("material"), std::string::npos) << message;
        EXPECT_NE(message.find("Materials/Bad/ByteColor.json: color"), std::string::npos) << message;
    }
}

TEST_F(MaterialTest, RenderersShareUntilOneTakesItsOwnCopy) {
    Load("Renderers");
    auto a = Find("A").GetComponent<hl::MeshRenderer>();
    auto b = Find("B").GetComponent<hl::MeshRenderer>();
    const auto red = hl::Resources::Load<hl::Material>("Materials/Red");
    // Both renderers must start on the very instance that Load returns, or the checks below would
    // not prove that a copy was made.
    ASSERT_EQ(a->GetSharedMaterial(), red);
    ASSERT_EQ(b->GetSharedMaterial(), red);

    // Fading A touches only A.
    a->GetMaterial().color.a = 0.25f;
    EXPECT_TRUE(a->HasOwnMaterial());
    // The shared material is now the renderer's own copy, so GetSharedMaterial no longer returns
    // the loaded one.
    EXPECT_NE(a->GetSharedMaterial(), red);
    EXPECT_EQ(a->DrawColor(), glm::vec4(1, 0, 0, 0.25f));
    EXPECT_EQ(b->DrawColor(), glm::vec4(1, 0, 0, 1));
    // The loaded material must keep its alpha of 1, since later loads of this path return the same
    // instance.
    EXPECT_EQ(red->color, glm::vec4(1, 0, 0, 1));
    // The same copy on later calls.
    EXPECT_EQ(&a->GetMaterial(), a->GetSharedMaterial().get());

    // Swapping in a whole material shares it again; the next GetMaterial copies it anew.
    const auto glass = hl::Resources::Load<hl::Material>("Materials/Glass");
    a->SetMaterial(glass);
    // Setting a material discards the earlier copy together with its alpha of 0.25.
    EXPECT_FALSE(a->HasOwnMaterial());
    EXPECT_EQ(a->GetSharedMaterial(), glass);
    a->GetMaterial().renderQueue = 3002;
    // The copy is made before the write, so 3002 lands in the copy and the loaded glass stays at
    // 3000.
    EXPECT_EQ(glass->renderQueue, 3000);
    EXPECT_EQ(a->DrawRenderQueue(), 3002);
    // Only the queue was changed; the transparency came along with the copy of the glass.
    EXPECT_TRUE(a->DrawTransparent());

    // Without a material: white, opaque; GetMaterial gives a white one of its own.
    auto plain = Find("Plain").GetComponent<hl::MeshRenderer>();
    // A renderer with no material must still give draw values instead of failing.
    EXPECT_EQ(plain->DrawColor(), glm::vec4(1.0f));
    EXPECT_FALSE(plain->DrawTransparent());
    plain->GetMaterial().color = {0, 1, 0, 1};
    EXPECT_EQ(plain->DrawColor(), glm::vec4(0, 1, 0, 1));
}

TEST_F(MaterialTest, CopiesOfATemplateShareItsMaterialUntilTheyTakeTheirOwn) {
    Load("Renderers");
    const auto glassy = hl::Resources::LoadTemplate("Prefabs/Glassy");
    auto first = hl::Instantiate(*glassy)->GetComponent<hl::MeshRenderer>();
    auto second = hl::Instantiate(*glassy)->GetComponent<hl::MeshRenderer>();
    // Separate copies of the template, yet one material instance between them.
    EXPECT_EQ(first->GetSharedMaterial(), second->GetSharedMaterial());
    first->GetMaterial().color = {1, 1, 1, 0};
    // The second copy still shows the template's half-transparent blue after the first was
    // recoloured.
    EXPECT_EQ(second->DrawColor(), glm::vec4(0, 0, 1, 0.5f));
    // A copy of an object whose renderer has its own material does not take that copy over.
    auto third = hl::Instantiate(first->GetGameObject())->GetComponent<hl::MeshRenderer>();
    // The third copy starts without a material of its own, although the object it was copied from
    // has one.
    EXPECT_FALSE(third->HasOwnMaterial());
    third->GetMaterial().color = {0, 0, 0, 1};
    // Recolouring the third to opaque black must leave the first at its own white with alpha 0.
    EXPECT_EQ(first->DrawColor(), glm::vec4(1, 1, 1, 0));
}

}  // namespace
