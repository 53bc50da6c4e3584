/*
 * Checks the choice of a font file and the writing and reading of PNG images, with real files in a
 * folder made afresh for each test. Both groups of tests use the same fixture under two names.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/backend/Screenshot.h"
#include "engine/render/FontSettings.h"

namespace hl {
namespace {

namespace fs = std::filesystem;

class TempFolder : public testing::Test {
protected:
    void SetUp() override {
        // Named after the running test, so tests do not share a folder; SetUp clears what an
        // aborted run may have left.
        _folder = fs::temp_directory_path() /
                  ("huelink-render-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(_folder);
        fs::create_directories(_folder);
    }
    void TearDown() override { fs::remove_all(_folder); }

    fs::path _folder;
};

using FontChoice = TempFolder;

TEST_F(FontChoice, PrefersAFontOfTheContent) {
    fs::create_directories(_folder / "Fonts");
    std::ofstream(_folder / "Fonts" / "Round.ttf") << "x";
    std::ofstream(_folder / "Fonts" / "Bold.ttf") << "x";
    std::ofstream(_folder / "Fonts" / "notes.txt") << "x";
    // Bold.ttf precedes Round.ttf by name although it was written later, and the text file is
    // passed over.
    EXPECT_EQ(ChooseFontPath(_folder.string()), (_folder / "Fonts" / "Bold.ttf").string());
}

TEST_F(FontChoice, FallsBackToTheSystemFont) {
    EXPECT_EQ(ChooseFontPath(_folder.string()), SystemFontPath());
    fs::create_directories(_folder / "Fonts");
    // An empty Fonts folder counts the same as none.
    EXPECT_EQ(ChooseFontPath(_folder.string()), SystemFontPath());
}

using PngFiles = TempFolder;

TEST_F(PngFiles, WriteThenReadGivesTheSamePixels) {
    PixelImage image;
    image.width = 3;
    image.height = 2;
    // Two rows of three pixels, top row first. Alpha values of 128 and 0 show that colours survive
    // under transparency.
    image.rgba = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255,  //
                  10, 20, 30, 255, 40, 50, 60, 128, 70, 80, 90, 0};
    std::string error;
    const std::string path = (_folder / "shot.png").string();
    ASSERT_TRUE(WritePng(path, image, error)) << error;
    PixelImage back;
    ASSERT_TRUE(ReadImage(path, back, error)) << error;
    EXPECT_EQ(back.width, 3);
    EXPECT_EQ(back.height, 2);
    EXPECT_EQ(back.rgba, image.rgba);
    // Screen coordinates count rows from the bottom.
    EXPECT_EQ(back.AtScreen(0, 1), glm::u8vec4(255, 0, 0, 255));
    EXPECT_EQ(back.AtScreen(2, 0), glm::u8vec4(70, 80, 90, 0));
}

TEST_F(PngFiles, ErrorsNameTheFile) {
    std::string error;
    PixelImage empty;
    EXPECT_FALSE(WritePng((_folder / "a.png").string(), empty, error));
    EXPECT_NE(error.find("a.png"), std::string::npos);
    PixelImage image;
    image.width = image.height = 1;
    image.rgba = {1, 2, 3, 4};
    // The parent folder does not exist, so the file cannot be created.
    const std::string unwritable = (_folder / "missing" / "b.png").string();
    EXPECT_FALSE(WritePng(unwritable, image, error));
    EXPECT_NE(error.find("b.png"), std::string::npos);
    EXPECT_FALSE(ReadImage((_folder / "c.png").string(), image, error));
    EXPECT_NE(error.find("c.png"), std::string::npos);
}

}  // namespace
}  // namespace hl
