/*
 * Checks the errors that content loading gives, so that someone editing a JSON file is told which
 * file and which field is wrong. Most tests pass JSON text straight to ReadTemplate, often built
 * by WithLinkerFields around one component whose fields vary, and compare the message of the
 * exception. Later tests use empty references after a successful load, try resource paths that
 * leave the content root, and check that resources are cached. The file name given to ReadTemplate
 * is the one that appears in the messages.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "engine/content/ContentError.h"
#include "engine/content/ContentLoader.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "scene_components.h"

namespace {

class ContentErrorTest : public test::EngineTest {};

// One object with one Linker whose fields are `fields`.
std::string WithLinkerFields(const std::string& fields) {
    // `fields` must be the text of a whole JSON object. The Recorder comes first, so errors in the
    // Linker's fields are reported at objects[0].components[1], and the ids x, rec and link give
    // reference fields something to point to.
    return R"({"objects": [{"name": "X", "id": "x", "components": [{"type": "Recorder", "id": "rec"},
              {"type": "Linker", "id": "link", "fields": )" +
           fields + "}]}]}";
}

TEST_F(ContentErrorTest, BrokenFilesNameTheFileAndTheField) {
    struct Case {
        const char* name;
        // Owns its text, because many rows build theirs at run time with WithLinkerFields.
        std::string text;
        const char* message;
    };
    // Each row breaks one thing. Some values are valid JSON but do not fit the field: 1e39 is
    // above the largest float, about 3.4e38, and 3000000000 is above the largest 32-bit int,
    // 2147483647. References are checked for existence as well as kind, so "rec" is found but
    // refused as an object. A path in a message counts from zero through objects, children,
    // components and list elements, as in numbers[1] for the second entry.
    const Case cases[] = {
        {"not json", "{\"objects\": [", "Prefabs/Bad.json: not valid JSON"},
        {"no objects", "{}", "Prefabs/Bad.json: objects: expected a list of objects"},
        {"unknown top key", R"({"objects": [{}], "extra": 1})", "Prefabs/Bad.json: extra: unknown key"},
        {"two roots", R"({"objects": [{}, {}]})", "objects: a template holds exactly one root object, not 2"},
        {"unknown object key", R"({"objects": [{"colour": 1}]})", "objects[0].colour: unknown key"},
        {"bad position", R"({"objects": [{"position": [1, 2]}]})", "objects[0].position: expected a list of 3 numbers"},
        {"bad rotation", R"({"objects": [{"rotation": [1, 2]}]})", "objects[0].rotation: expected Euler angles"},
        {"bad active", R"({"objects": [{"active": "yes"}]})", "objects[0].active: expected true or false"},
        {"unknown type", R"({"objects": [{"components": [{"type": "Nope"}]}]})",
         "objects[0].components[0].type: unknown component type \"Nope\""},
        {"missing type", R"({"objects": [{"components": [{}]}]})", "objects[0].components[0].type: missing"},
        {"duplicate id", R"({"objects": [{"id": "a", "children": [{"id": "a"}]}]})",
         "objects[0].children[0].id: duplicate id \"a\""},
        {"unknown field", WithLinkerFields(R"({"nope": 1})"), "objects[0].components[1].nope: unknown field"},
        {"float", WithLinkerFields(R"({"speed": "fast"})"), "objects[0].components[1].speed: expected a number"},
        {"int", WithLinkerFields(R"({"count": 1.5})"), "objects[0].components[1].count: expected an integer"},
        {"float beyond a float", WithLinkerFields(R"({"speed": 1e39})"),
         "objects[0].components[1].speed: expected a finite number"},
        {"layer beyond an int", R"({"objects": [{"layer": 3000000000}]})", "objects[0].layer: integer out of range"},
        {"bool", WithLinkerFields(R"({"flag": 1})"), "objects[0].components[1].flag: expected true or false"},
        {"string", WithLinkerFields(R"({"text": 3})"), "objects[0].components[1].text: expected a string"},
        {"vector", WithLinkerFields(R"({"offset": [1, 2, "3"]})"),
         "objects[0].components[1].offset: expected a list of 3 numbers"},
        {"colour 0-255", WithLinkerFields(R"({"tint": [255, 0, 0]})"),
         "objects[0].components[1].tint: colour components go from 0 to 1"},
        {"colour text", WithLinkerFields(R"({"tint": "#12"})"), "objects[0].components[1].tint: expected a colour"},
        {"enum", WithLinkerFields(R"({"hue": "PINK"})"), "objects[0].components[1].hue: unknown value \"PINK\" of Hue"},
        {"enum number", WithLinkerFields(R"({"hue": 2})"),
         "objects[0].components[1].hue: expected a value name of Hue"},
        {"unknown id", WithLinkerFields(R"({"target": "ghost"})"),
         "objects[0].components[1].target: no object or component with id \"ghost\""},
        {"object ref to component", WithLinkerFields(R"({"target": "rec"})"),
         "objects[0].components[1].target: \"rec\" is not an object"},
        {"component ref of wrong type", WithLinkerFields(R"({"recorder": "link"})"),
         "objects[0].components[1].recorder: \"link\" is a Linker, not for Recorder"},
        {"list", WithLinkerFields(R"({"numbers": 3})"), "objects[0].components[1].numbers: expected a list"},
        {"list element", WithLinkerFields(R"({"numbers": [1, "two"]})"),
         "objects[0].components[1].numbers[1]: expected an integer"},
        {"enum list element", WithLinkerFields(R"({"hues": ["RED", "TEAL"]})"),
         "objects[0].components[1].hues[1]: unknown value \"TEAL\""},
        {"missing template", WithLinkerFields(R"({"prefab": "Prefabs/Nope"})"),
         "objects[0].components[1].prefab: Prefabs/Nope.json: file not found"},
        {"missing resource", WithLinkerFields(R"({"resource": "Missing/Thing"})"),
         "objects[0].components[1].resource: Missing/Thing: no TestResource found"},
        {"refused path", WithLinkerFields(R"({"resource": "../secret"})"),
         "objects[0].components[1].resource: ../secret: refused resource path"},
        {"unknown method", WithLinkerFields(R"({"onClick": {"target": "x", "method": "Clicker.Nope"}})"),
         "objects[0].components[1].onClick.method: unknown method \"Clicker.Nope\""},
        {"method without its component", WithLinkerFields(R"({"onClick": {"target": "x", "method": "Clicker.Click"}})"),
         "objects[0].components[1].onClick.target: object \"x\" has no component for Clicker.Click"},
        {"missing instance template", R"({"objects": [{"template": "Prefabs/Nope"}]})",
         "objects[0].template: Prefabs/Nope.json: file not found"},
        {"instance with components", R"({"objects": [{"template": "Prefabs/Tile", "components": []}]})",
         "objects[0].components: a template instance takes no components of its own"},
        {"nested",
         R"({"objects": [{"children": [{}, {"components": [{"type": "Linker", "fields": {"speed": null}}]}]}]})",
         "objects[0].children[1].components[0].speed: expected a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            hl::ReadTemplate("Prefabs/Bad.json", c.text, true);
            // Reached only when nothing was thrown. It records the failure without leaving the
            // loop, so the remaining rows still run.
            ADD_FAILURE() << "no error for " << c.name;
        } catch (const hl::ContentError& error) {
            EXPECT_THAT(error.what(), ::testing::HasSubstr(c.message));
            // Checked for every row, so rows may leave the file name out of their expected
            // message.
            EXPECT_THAT(error.what(), ::testing::StartsWith("Prefabs/Bad.json: "));
        }
    }
}

TEST_F(ContentErrorTest, GoodFieldsStillLoadNextToTheTable) {
    // Uses the same builder as the table, which shows that its surrounding JSON is valid and that
    // the errors above come from the fields put into it.
    const auto content =
        hl::ReadTemplate("Prefabs/Good.json", WithLinkerFields(R"({"speed": 2, "tint": [1, 0.5, 0]})"), true);
    const auto linker = content->GetRoot().GetComponent<test::Linker>();
    ASSERT_TRUE(linker);
    // The integer 2 is accepted for a float field, while the table shows 1.5 refused for an
    // integer field.
    EXPECT_FLOAT_EQ(linker->speed, 2.0f);
    // The content gives three colour components; the fourth, alpha, is filled in as 1.
    EXPECT_EQ(linker->tint, glm::vec4(1.0f, 0.5f, 0.0f, 1.0f));
}

// An empty reference from content names its file and field when code uses
// it, in the template and in every copy of it.
TEST_F(ContentErrorTest, UsingAnEmptyReferenceNamesTheFileAndTheField) {
    // Holds three kinds of empty reference: target is set to null, recorder is left out, and the
    // second entry of recorders is null.
    const auto content = hl::ReadTemplate("Prefabs/Holes.json",
                                          WithLinkerFields(R"({"target": null, "recorders": ["rec", null]})"), true);
    // Instantiated from the template, to check that empty references keep their file and field
    // when they are copied.
    const auto copy = hl::Instantiate(*content);
    struct Use {
        const char* name;
        std::function<void(test::Linker&)> use;
        const char* message;
    };
    const Use uses[] = {
        {"set to null", [](test::Linker& l) { (void)l.target->GetName(); },
         "Prefabs/Holes.json: objects[0].components[1].target: empty reference used"},
        {"not set", [](test::Linker& l) { (void)l.recorder->GetGameObject(); },
         "Prefabs/Holes.json: objects[0].components[1].recorder (not set): empty reference used"},
        {"list element", [](test::Linker& l) { (void)l.recorders.at(1)->GetGameObject(); },
         "Prefabs/Holes.json: objects[0].components[1].recorders[1]: empty reference used"},
    };
    for (const hl::Ref<test::Linker>& linker :
         {content->GetRoot().GetComponent<test::Linker>(), copy->GetComponent<test::Linker>()}) {
        ASSERT_TRUE(linker);
        // Testing a reference or comparing it with nullptr is allowed when it is empty and does
        // not throw.
        EXPECT_FALSE(linker->target);
        EXPECT_TRUE(linker->target == nullptr);
        // The first entry names an id that exists, so one null entry does not spoil the rest of
        // the list.
        EXPECT_TRUE(linker->recorders.at(0));
        for (const Use& use : uses) {
            SCOPED_TRACE(use.name);
            try {
                use.use(*linker);
                ADD_FAILURE() << "no error";
            } catch (const hl::NullReferenceError& error) {
                // Compares the whole message, so the copy must report the same template path and
                // field as the template itself, and a field that content left out must be marked
                // as not set.
                EXPECT_STREQ(error.what(), use.message);
            }
        }
    }
}

TEST_F(ContentErrorTest, ResourcePathsStayInsideTheContentRoot) {
    // Prefabs/../../x starts inside the root, but its second step up leaves it, so a look at the
    // start of the path alone would not catch it.
    for (const char* path : {"/etc/passwd", "../x", "Prefabs/../../x", ""}) {
        SCOPED_TRACE(path);
        EXPECT_THROW(hl::Resources::Resolve(path, ".json"), hl::ContentError);
        // Loading must refuse the same paths as resolving, with the same type of error.
        EXPECT_THROW(hl::Resources::LoadTemplate(path), hl::ContentError);
    }
    EXPECT_EQ(hl::Resources::Resolve("Prefabs/Tile", ".json"), hl::Resources::GetContentRoot() / "Prefabs/Tile.json");
}

TEST_F(ContentErrorTest, TemplatesAreCachedPerPath) {
    const auto first = hl::Resources::LoadTemplate("Prefabs/Tile");
    EXPECT_EQ(hl::Resources::LoadTemplate("Prefabs/Tile"), first);
    // The generic Load and LoadTemplate must give the same object, not one cached copy each.
    EXPECT_EQ(hl::Resources::Load<hl::Template>("Prefabs/Tile"), first);
    const auto resource = hl::Resources::Load<test::TestResource>("Materials/Red");
    EXPECT_EQ(resource->path, "Materials/Red");
    // Resources of other types are cached by path too: a second load returns the same object.
    EXPECT_EQ(hl::Resources::Load<test::TestResource>("Materials/Red"), resource);
}

}  // namespace
