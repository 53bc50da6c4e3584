#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "FreshServices.h"
#include "engine/content/ContentError.h"
#include "engine/content/ContentLoader.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/runtime/Runtime.h"
#include "platform_TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Bad content that once named nothing or exhausted memory: each is a content
// error naming the file and the field.
class ContentLimitsTest : public test::FreshServices {
protected:
    void SetUp() override {
        hl::RegisterEngineTypes();
        hl::Resources::SetContentRoot(root.Path());
        fs::create_directories(root.Path() / "Images");
        fs::create_directories(root.Path() / "Prefabs");
    }
    void TearDown() override {
        hl::Resources::SetContentRoot(HUELINK_CONTENT_DIR);
        FreshServices::TearDown();
    }

    // The error of reading `text` as the template Prefabs/Bad.json.
    static std::string ErrorOf(const std::string& text) {
        try {
            hl::ReadTemplate("Prefabs/Bad.json", text, true);
        } catch (const hl::ContentError& error) {
            return error.what();
        }
        return "no error";
    }

    static std::string WithComponent(const std::string& type, const std::string& fields) {
        return R"({"objects": [{"components": [{"type": ")" + type + R"(", "fields": )" + fields + "}]}]}";
    }

    // A PNG signature and header claiming `width` x `height`, and nothing else.
    void WritePngHeader(const std::string& name, const std::uint32_t width, const std::uint32_t height) {
        std::string bytes = "\x89PNG\r\n\x1a\n";
        bytes += std::string("\0\0\0\x0dIHDR", 8);
        for (const std::uint32_t side : {width, height}) {
            for (int shift = 24; shift >= 0; shift -= 8) {
                bytes += static_cast<char>((side >> shift) & 0xff);
            }
        }
        bytes += std::string("\x08\x06\0\0\0", 5);
        WriteFile(root.Path() / "Images" / (name + ".png"), bytes);
    }

    TempFolder root;
};

TEST_F(ContentLimitsTest, FieldsOutOfBoundsAreRefused) {
    struct Case {
        const char* name;
        std::string text;
        const char* message;
    };
    const Case cases[] = {
        {"number beyond a double", WithComponent("BoxCollider", R"({"size": [1, 1e400, 1]})"),
         "Prefabs/Bad.json: not valid JSON at objects[0].components[0].fields.size[1]: "},
        {"particle count", WithComponent("ParticleSystem", R"({"count": 2000000000})"),
         "Prefabs/Bad.json: objects[0].components[0].count: must be from 0 to 10000, got 2000000000"},
        {"negative particle count", WithComponent("ParticleSystem", R"({"count": -1})"),
         "objects[0].components[0].count: must be from 0 to 10000, got -1"},
        {"negative collider size", WithComponent("BoxCollider", R"({"size": [1, -0.5, 1]})"),
         "Prefabs/Bad.json: objects[0].components[0].size: each component must be from 0 to "},
        {"huge image", WithComponent("Image", R"({"sprite": "Images/huge"})"),
         "Prefabs/Bad.json: objects[0].components[0].sprite: Images/huge.png: width: must be from 1 to 8192 "
         "pixels, got 100000"},
        {"tall image", WithComponent("Image", R"({"sprite": "Images/tall"})"),
         "sprite: Images/tall.png: height: must be from 1 to 8192 pixels, got 100000"},
        {"image that is not a PNG", WithComponent("Image", R"({"sprite": "Images/text"})"),
         "sprite: Images/text.png: not a PNG image"},
    };
    WritePngHeader("huge", 100000, 100000);
    WritePngHeader("tall", 16, 100000);
    WriteFile(root.Path() / "Images" / "text.png", "not an image at all, just some text");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THAT(ErrorOf(c.text), ::testing::HasSubstr(c.message));
    }
}

TEST_F(ContentLimitsTest, BoundsThemselvesAreAllowed) {
    WritePngHeader("square", 8192, 8192);
    for (const std::string& text :
         {WithComponent("ParticleSystem", R"({"count": 10000})"), WithComponent("ParticleSystem", R"({"count": 0})"),
          WithComponent("BoxCollider", R"({"size": [0, 2, 0.5]})"),
          WithComponent("Image", R"({"sprite": "Images/square"})")}) {
        SCOPED_TRACE(text);
        EXPECT_NO_THROW(hl::ReadTemplate("Prefabs/Good.json", text, true));
    }
}

TEST_F(ContentLimitsTest, AFolderInPlaceOfAFileIsNamed) {
    fs::create_directories(root.Path() / "Prefabs" / "Step0.json");
    try {
        hl::Resources::LoadTemplate("Prefabs/Step0");
        FAIL() << "a folder loaded as a template";
    } catch (const hl::ContentError& error) {
        EXPECT_STREQ(error.what(), "Prefabs/Step0.json: not a file");
    }
}

}  // namespace
