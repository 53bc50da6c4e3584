/*
 * Checks the files that rendering reads and writes: the choice of a font, the search through the
 * system's font folders, and PNG images. Each test works in a temporary folder of its own, made
 * before it and removed after it. The font tests put small dummy files there and compare the
 * chosen path, since the choice goes by file names. The PNG tests write an image and read it back,
 * or provoke errors and look for the file name in the message.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/Screenshot.h"
#include "engine/render/FontSettings.h"

namespace hl {
namespace {

namespace fs = std::filesystem;

class TempFolder : public testing::Test {
protected:
    void SetUp() override {
        // The test name and the process id keep tests that run at the same time in separate
        // folders.
        _folder = fs::temp_directory_path() /
                  ("huelink-render-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) +
                   "-" + std::to_string(::getpid()));
        // A run that was cut short may have left a folder of the same name, whose files would
        // change what the test finds.
        fs::remove_all(_folder);
        fs::create_directories(_folder);
    }
    void TearDown() override { fs::remove_all(_folder); }

    fs::path _folder;
};

using FontChoice = TempFolder;

TEST_F(FontChoice, PrefersAFontOfTheContent) {
    fs::create_directories(_folder / "Fonts");
    // The unnamed stream is closed at the end of the statement, so the file is complete before the
    // search starts.
    std::ofstream(_folder / "Fonts" / "Round.ttf") << "x";
    std::ofstream(_folder / "Fonts" / "Bold.ttf") << "x";
    std::ofstream(_folder / "Fonts" / "notes.txt") << "x";
    // Bold.ttf is first by name although it was written second.
    EXPECT_EQ(ChooseFontPath(_folder.string()), (_folder / "Fonts" / "Bold.ttf").string());
}

TEST_F(FontChoice, FallsBackToTheSystemFont) {
    // Compared with whatever the machine's own search returns, even an empty path, so the test
    // does not need a certain font installed. An empty Fonts folder must give the same answer as
    // none.
    EXPECT_EQ(ChooseFontPath(_folder.string()), SystemFontPath());
    fs::create_directories(_folder / "Fonts");
    EXPECT_EQ(ChooseFontPath(_folder.string()), SystemFontPath());
}

// The system's font folders come from the XDG variables, set here to
// folders of the test; the variables are restored after each case.
class SystemFonts : public TempFolder {
protected:
    void SetUp() override {
        // Has to come first, because the variables below are set to paths inside _folder.
        TempFolder::SetUp();
        for (const char* name : kVariables) {
            const char* value = std::getenv(name);
            // An unset variable is kept as an empty optional, apart from one set to an empty
            // string, so that TearDown can unset it again. The value is copied because setenv may
            // make the pointer from getenv invalid.
            _saved.emplace_back(value == nullptr ? std::optional<std::string>() : std::string(value));
        }
        setenv("HOME", (_folder / "home").c_str(), 1);
        setenv("XDG_DATA_HOME", (_folder / "data-home").c_str(), 1);
        setenv("XDG_DATA_DIRS", ((_folder / "local").string() + ":" + (_folder / "system").string()).c_str(), 1);
    }
    void TearDown() override {
        // _saved has the same order as kVariables, so one index serves both.
        for (std::size_t i = 0; i < _saved.size(); ++i) {
            if (_saved[i]) {
                setenv(kVariables[i], _saved[i]->c_str(), 1);
            } else {
                unsetenv(kVariables[i]);
            }
        }
        TempFolder::TearDown();
    }
    void Put(const fs::path& file) {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << "x";
    }

    static constexpr const char* kVariables[] = {"HOME", "XDG_DATA_HOME", "XDG_DATA_DIRS"};
    std::vector<std::optional<std::string>> _saved;
};

TEST_F(SystemFonts, FoldersFollowTheXdgOrder) {
    const std::vector<fs::path> expected = {_folder / "data-home" / "fonts", _folder / "home" / ".fonts",
                                            _folder / "local" / "fonts", _folder / "system" / "fonts"};
    EXPECT_EQ(SystemFontFolders(), expected);
    // Without the variables the standard's defaults apply: .local/share under HOME, then
    // /usr/local/share and /usr/share.
    unsetenv("XDG_DATA_HOME");
    unsetenv("XDG_DATA_DIRS");
    const std::vector<fs::path> defaults = {_folder / "home" / ".local/share/fonts", _folder / "home" / ".fonts",
                                            "/usr/local/share/fonts", "/usr/share/fonts"};
    EXPECT_EQ(SystemFontFolders(), defaults);
}

// The local folder comes before the system one but holds only Other.ttf, so the search goes on,
// and the bold file does not match the name either. A copy added under data-home then wins, as
// that folder is searched first.
TEST_F(SystemFonts, DejaVuSansIsFoundDeepInTheFirstFolderThatHasIt) {
    Put(_folder / "local" / "fonts" / "Other.ttf");
    Put(_folder / "system" / "fonts" / "truetype" / "dejavu" / "DejaVuSans-Bold.ttf");
    const fs::path system = _folder / "system" / "fonts" / "truetype" / "dejavu" / "DejaVuSans.ttf";
    Put(system);
    EXPECT_EQ(SystemFontPath(), system.string());
    EXPECT_EQ(ChooseFontPath((_folder / "content").string()), system.string());
    const fs::path user = _folder / "data-home" / "fonts" / "DejaVuSans.ttf";
    Put(user);
    EXPECT_EQ(SystemFontPath(), user.string());
}

TEST_F(SystemFonts, NoFontAnywhereIsEmptyAndOneLineNamingThePlaces) {
    Put(_folder / "system" / "fonts" / "Other.ttf");
    const std::string content = (_folder / "content").string();
    EXPECT_EQ(ChooseFontPath(content), "");
    const std::string message = MissingFontMessage(content);
    // The message must fit on one line of a log and still tell the user where a font could go.
    EXPECT_EQ(message.find('\n'), std::string::npos);
    for (const fs::path& place :
         {_folder / "content" / "Fonts", _folder / "data-home" / "fonts", _folder / "system" / "fonts"}) {
        EXPECT_NE(message.find(place.string()), std::string::npos) << message;
    }
    EXPECT_NE(message.find("DejaVuSans.ttf"), std::string::npos) << message;
}

using PngFiles = TempFolder;

TEST_F(PngFiles, WriteThenReadGivesTheSamePixels) {
    PixelImage image;
    image.width = 3;
    image.height = 2;
    // Two rows of three pixels, four bytes each, from the top row down. The alpha values 128 and 0
    // check that colours are stored as they are: multiplied by alpha, 70, 80, 90 would come back
    // as 0.
    image.rgba = {255, 0,  0,  255, 0,  255, 0,  255, 0,  0,  255, 255,  //
                  10,  20, 30, 255, 40, 50,  60, 128, 70, 80, 90,  0};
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
    // Screen row 0 is the last row stored, so pixel (2, 0) starts at byte (1 * 3 + 2) * 4 = 20.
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
    // The folder "missing" is never created, so the file cannot be opened for writing.
    const std::string unwritable = (_folder / "missing" / "b.png").string();
    EXPECT_FALSE(WritePng(unwritable, image, error));
    EXPECT_NE(error.find("b.png"), std::string::npos);
    EXPECT_FALSE(ReadImage((_folder / "c.png").string(), image, error));
    EXPECT_NE(error.find("c.png"), std::string::npos);
}

}  // namespace
}  // namespace hl
