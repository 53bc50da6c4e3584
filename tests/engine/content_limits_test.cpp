/*
 * Feeds deliberately bad or borderline JSON and images to the template reader and checks the
 * wording of the resulting content errors. A test builds its JSON text with WithComponent or
 * NestedObjects, writes the images it refers to under a temporary content root, and compares what
 * ErrorOf returns with the expected message. The content root is static state shared with the rest
 * of the test program, so it is redirected before each test and put back afterwards. Companion
 * tests use values exactly on the limits to show that the bounds themselves still load.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content_texts.h"
#include "engine/content/ContentError.h"
#include "engine/content/ContentLoader.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/runtime/Runtime.h"
#include "platform_temp_folder.h"
#include "services_fresh.h"

namespace {

namespace fs = std::filesystem;

// Bad content that once named nothing or exhausted memory: each is a content
// error naming the file and the field.
class ContentLimitsTest : public test::FreshServices {
protected:
    void SetUp() override {
        hl::RegisterEngineTypes();
        // Sprite names in the templates resolve against this root: "Images/huge" is looked up as
        // Images/huge.png inside the temporary folder.
        hl::Resources::SetContentRoot(root.Path());
        fs::create_directories(root.Path() / "Images");
        fs::create_directories(root.Path() / "Prefabs");
    }
    void TearDown() override {
        // The root is set through a static call and outlives the fixture, so later tests would
        // otherwise go on reading from this test's folder.
        hl::Resources::SetContentRoot(HUELINK_CONTENT_DIR);
        FreshServices::TearDown();
    }

    // The error of reading `text` as the template Prefabs/Bad.json.
    static std::string ErrorOf(const std::string& text) {
        // Only ContentError is turned into text. An exception of another type leaves the helper
        // and fails the test, so the wrong kind of error cannot pass as a match.
        try {
            hl::ReadTemplate("Prefabs/Bad.json", text, true);
        } catch (const hl::ContentError& error) {
            return error.what();
        }
        // No expected message contains this text, so content that loads by mistake shows up as a
        // mismatch in the caller.
        return "no error";
    }

    // `fields` is pasted in as raw JSON without escaping, which lets a case pass in numbers or
    // brackets that a JSON writer would not produce. The component is the first one of the first
    // object, hence the objects[0].components[0] in the expected messages.
    static std::string WithComponent(const std::string& type, const std::string& fields) {
        return R"({"objects": [{"components": [{"type": ")" + type + R"(", "fields": )" + fields + "}]}]}";
    }

    // The CRC-32 that PNG chunks carry, worked out bit by bit. It has to be correct, or the images
    // built here would be refused as damaged before their size could be tested.
    static std::uint32_t Crc(const std::string& bytes) {
        std::uint32_t crc = 0xFFFFFFFFu;
        for (const char byte : bytes) {
            // The cast keeps bytes above 0x7f from being sign-extended where char is signed, which
            // would disturb the upper bits of the sum. The size 100000 has two such bytes, 0x86
            // and 0xa0.
            crc ^= static_cast<unsigned char>(byte);
            for (int bit = 0; bit < 8; ++bit) {
                crc = (crc & 1) != 0 ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
            }
        }
        return crc ^ 0xFFFFFFFFu;
    }

    // Highest byte first, as PNG stores its numbers: 100000 becomes 00 01 86 a0.
    static std::string BigEndian(const std::uint32_t value) {
        std::string bytes;
        for (int shift = 24; shift >= 0; shift -= 8) {
            bytes += static_cast<char>((value >> shift) & 0xff);
        }
        return bytes;
    }

    // One chunk: its length, type, data and check sum.
    static std::string Chunk(const std::string& type, const std::string& data) {
        // The length counts the data alone, while the check sum covers type and data but not the
        // length.
        return BigEndian(static_cast<std::uint32_t>(data.size())) + type + data + BigEndian(Crc(type + data));
    }

    // A PNG signature, a header claiming `width` x `height` and the end chunk,
    // every chunk whole; no pixels.
    static std::string PngOf(const std::uint32_t width, const std::uint32_t height) {
        // The tail of the header contains zero bytes, so its length of 5 is given explicitly;
        // built from the bare literal, the string would stop at the first zero. With two sizes of
        // 4 bytes the header data comes to the 13 bytes PNG requires.
        return "\x89PNG\r\n\x1a\n" +
               Chunk("IHDR", BigEndian(width) + BigEndian(height) + std::string("\x08\x06\0\0\0", 5)) +
               Chunk("IEND", "");
    }

    void WritePngHeader(const std::string& name, const std::uint32_t width, const std::uint32_t height) {
        WriteFile(root.Path() / "Images" / (name + ".png"), PngOf(width, height));
    }

    TempFolder root;
};

TEST_F(ContentLimitsTest, FieldsOutOfBoundsAreRefused) {
    struct Case {
        const char* name;
        std::string text;
        const char* message;
    };
    // Messages are matched as substrings, so text that varies, such as a byte offset, is left off
    // the end. 1e400 is beyond the largest double, about 1.8e308, and fails while the JSON is
    // parsed, so its path includes "fields"; the range checks report the field directly under the
    // component.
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
        {"image cut in half", WithComponent("Image", R"({"sprite": "Images/half"})"),
         "Prefabs/Bad.json: objects[0].components[0].sprite: Images/half.png: the image is cut short at byte "},
        {"image without its end", WithComponent("Image", R"({"sprite": "Images/endless"})"),
         "sprite: Images/endless.png: the image is cut short at byte "},
        {"image with a byte changed", WithComponent("Image", R"({"sprite": "Images/flipped"})"),
         "sprite: Images/flipped.png: the image is damaged: chunk IDAT at byte "},
        {"negative particle lifetime", WithComponent("ParticleSystem", R"({"lifetime": -0.5})"),
         "Prefabs/Bad.json: objects[0].components[0].lifetime: must be from 0 to 60, got -0.5"},
        {"negative particle size", WithComponent("ParticleSystem", R"({"startSize": -1})"),
         "Prefabs/Bad.json: objects[0].components[0].startSize: must be from 0 to 100, got -1"},
    };
    const std::string real = ReadFile(fs::path(HUELINK_CONTENT_DIR) / "Images" / "icon-lock.png");
    // The edits below need a file long enough to cut and change, so the test stops here if the
    // real image is missing or tiny.
    ASSERT_GT(real.size(), 100u);
    WriteFile(root.Path() / "Images" / "half.png", real.substr(0, real.size() / 2));
    // The end chunk is exactly 12 bytes: 4 of length, 4 of type, no data and 4 of check sum.
    // Dropping it leaves every other chunk whole.
    WriteFile(root.Path() / "Images" / "endless.png", real.substr(0, real.size() - 12));
    std::string flipped = real;
    // Flips one bit 16 bytes past the chunk's four-letter type. The file keeps its length, so only
    // the check sum can give the change away.
    flipped[flipped.find("IDAT") + 20] ^= 0x10;
    WriteFile(root.Path() / "Images" / "flipped.png", flipped);
    WritePngHeader("huge", 100000, 100000);
    // The width is valid here, so the check gets as far as the height; in "huge" both are too
    // large and the width is the one reported.
    WritePngHeader("tall", 16, 100000);
    WriteFile(root.Path() / "Images" / "text.png", "not an image at all, just some text");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THAT(ErrorOf(c.text), ::testing::HasSubstr(c.message));
    }
}

TEST_F(ContentLimitsTest, BoundsThemselvesAreAllowed) {
    WritePngHeader("square", 8192, 8192);
    // Both ends of the particle range, a collider size of zero and the largest image side are
    // accepted. The image has a header but no pixels, so a claimed size of 8192 costs the test no
    // memory.
    for (const std::string& text :
         {WithComponent("ParticleSystem", R"({"count": 10000})"), WithComponent("ParticleSystem", R"({"count": 0})"),
          WithComponent("BoxCollider", R"({"size": [0, 2, 0.5]})"),
          WithComponent("Image", R"({"sprite": "Images/square"})")}) {
        SCOPED_TRACE(text);
        EXPECT_NO_THROW(hl::ReadTemplate("Prefabs/Good.json", text, true));
    }
}

// The path the reader reports for the object at `depth`, counting the root as 1: ChildPath(3) is
// objects[0].children[0].children[0].
std::string ChildPath(const int depth) {
    std::string path = "objects[0]";
    for (int i = 1; i < depth; ++i) {
        path += ".children[0]";
    }
    return path;
}

// Content nested too deep is refused with the file and the field named, at
// once and without a crash however deep it goes; 64 objects deep still loads.
TEST_F(ContentLimitsTest, NestingIsLimited) {
    EXPECT_NO_THROW(hl::ReadTemplate("Prefabs/Deep.json", NestedObjects(64), true));
    EXPECT_EQ(ErrorOf(NestedObjects(65)), "Prefabs/Bad.json: " + ChildPath(65) + ": objects nested deeper than 64");
    // Each object level adds an object and a list, so the JSON nests 2 * depth + 1 deep. Depth 65
    // gives 131 and meets the object limit, while 101 gives 203 and meets the limit of 200 on
    // lists and objects first.
    for (const int depth : {101, 30000}) {
        SCOPED_TRACE(depth);
        EXPECT_THAT(ErrorOf(NestedObjects(depth)),
                    ::testing::StartsWith("Prefabs/Bad.json: objects[0].children[0].children[0]"));
        EXPECT_THAT(ErrorOf(NestedObjects(depth)), ::testing::HasSubstr(": nested deeper than 200 lists and objects"));
    }
    // The same guard has to hold inside a field's value, where no child objects are involved. The
    // brackets are balanced, so depth is the only thing wrong with them.
    EXPECT_THAT(
        ErrorOf(WithComponent("BoxCollider", R"({"size": )" + std::string(5000, '[') + std::string(5000, ']') + "}")),
        ::testing::HasSubstr("Prefabs/Bad.json: objects[0].components[0].fields.size"));
}

TEST_F(ContentLimitsTest, AFolderInPlaceOfAFileIsNamed) {
    // The folder bears the exact name that "Prefabs/Step0" resolves to once .json is added, so the
    // path exists but cannot be read as a file.
    fs::create_directories(root.Path() / "Prefabs" / "Step0.json");
    try {
        hl::Resources::LoadTemplate("Prefabs/Step0");
        FAIL() << "a folder loaded as a template";
    } catch (const hl::ContentError& error) {
        EXPECT_STREQ(error.what(), "Prefabs/Step0.json: not a file");
    }
}

}  // namespace
