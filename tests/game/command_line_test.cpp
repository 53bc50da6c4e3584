/*
 * Runs the game program with real arguments through RunHuelink and judges it by exit status,
 * standard output and standard error. Status 0 is success, 2 a bad command line and 1 a data
 * folder that cannot be used. The level listings are compared with tables and with the loop rules
 * worked out again here. The store tests prepare a save in a temporary folder, run a listing or
 * the game on it, and then look at what is left on disk.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <sstream>

#include "app_run.h"
#include "engine/backend/platform/SaveDatabase.h"
#include "engine/backend/platform/SqliteKeyValueStore.h"

namespace {

namespace fs = std::filesystem;

// Splits on runs of whitespace, so double spaces give no empty words and an empty line gives an
// empty list.
std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

TEST(CommandLine, HelpAndVersion) {
    const RunResult help = RunHuelink({"--help"});
    EXPECT_EQ(help.status, 0);
    for (const char* flag : {"--help", "--version", "--data-dir", "--print-store", "--print-level"}) {
        EXPECT_NE(help.out.find(flag), std::string::npos) << flag;
    }
    const RunResult version = RunHuelink({"--version"});
    EXPECT_EQ(version.status, 0);
    // The whole output is compared, so even an extra line or a missing final newline fails.
    EXPECT_EQ(version.out, std::string(HUELINK_PRODUCT_NAME) + " " + HUELINK_VERSION + "\n");
    EXPECT_EQ(version.err, "");
}

struct BadCase {
    std::vector<std::string> args;
    const char* named;  // what the error line must name
};

class BadCommandLine : public testing::TestWithParam<BadCase> {};

// Standard output must stay empty even when a valid flag stands beside the bad one, so the whole
// line has to be checked before any flag is carried out.
TEST_P(BadCommandLine, IsOneLineOnStderrAndStatusTwo) {
    const RunResult result = RunHuelink(GetParam().args);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(Lines(result.err).size(), 1u) << result.err;
    EXPECT_NE(result.err.find(GetParam().named), std::string::npos) << result.err;
}

// With an empty value there is nothing to quote, so the message must name the flag instead. The
// last three cases hold a newline, an escape character and a carriage return; they must come out
// as visible escapes, or the error would break into several lines or control the terminal.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadCommandLine,
    testing::Values(BadCase{{"--frobnicate"}, "--frobnicate"}, BadCase{{"-x"}, "-x"}, BadCase{{"level"}, "level"},
                    BadCase{{"--print-level"}, "--print-level"}, BadCase{{"--print-level", "abc"}, "abc"},
                    BadCase{{"--print-level", "12x"}, "12x"}, BadCase{{"--print-level", ""}, "--print-level"},
                    BadCase{{"--print-level", "99999999999"}, "99999999999"}, BadCase{{"--print-level", "1.5"}, "1.5"},
                    BadCase{{"--data-dir"}, "--data-dir"},
                    BadCase{{"--print-store", "--print-level", "3"}, "--print-store"},
                    BadCase{{"--version", "--bogus"}, "--bogus"},
                    BadCase{{"--autoplay", "3\nhuelink: fine"}, "'3\\nhuelink: fine'"},
                    BadCase{{"--seed", "\x1b[2J"}, "'\\x1B[2J'"}, BadCase{{"--bad\rflag"}, "--bad\\rflag"}));

// A whole number outside its flag's range is said to be out of range, with
// the range; only what is no whole number at all is called that.
TEST(CommandLine, NumbersOutOfRangeSaySoAndNameTheRange) {
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    // The first two values lie one step outside the 32-bit int range on either side. The
    // thirty-digit number does not fit 64 bits either, yet it must still be called out of range.
    // 4294967295 would fit an unsigned 32-bit seed but is refused, because seeds stop at
    // 2147483647. A leading plus makes +3 no whole number, while -1 is well formed and only out of
    // range.
    const Case cases[] = {
        {{"--print-level", "2147483648"}, "--print-level: out of range (-2147483648 to 2147483647): '2147483648'"},
        {{"--print-level", "-2147483649"}, "--print-level: out of range (-2147483648 to 2147483647): '-2147483649'"},
        {{"--print-level", "123456789012345678901234567890"}, "out of range (-2147483648 to 2147483647)"},
        {{"--seed", "4294967295"}, "--seed: out of range (0 to 2147483647): '4294967295'"},
        {{"--seed", "-1"}, "--seed: out of range (0 to 2147483647): '-1'"},
        {{"--autoplay", "0"}, "--autoplay: out of range (1 to 2147483647): '0'"},
        {{"--frames", "99999999999"}, "--frames: out of range (1 to 2147483647): '99999999999'"},
        {{"--print-level", "12x"}, "--print-level: not a whole number: '12x'"},
        {{"--seed", "1.5"}, "--seed: not a whole number: '1.5'"},
        {{"--autoplay", "+3"}, "--autoplay: not a whole number: '+3'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0] + " " + c.args[1]);
        const RunResult result = RunHuelink(c.args);
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(Lines(result.err).size(), 1u) << result.err;
        EXPECT_NE(result.err.find(c.says), std::string::npos) << result.err;
    }
}

// A huge value is cut in the message, which says how long it was.
TEST(CommandLine, LongValueIsCutInTheError) {
    const RunResult result = RunHuelink({"--frames", std::string(100000, '7')});
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(Lines(result.err).size(), 1u);
    // The limit covers the entire message, so only a short piece of the 100000 digits can be
    // quoted.
    EXPECT_LT(result.err.size(), 200u) << result.err.substr(0, 300);
    EXPECT_NE(result.err.find("(100000 bytes)"), std::string::npos) << result.err.substr(0, 300);
}

TEST(PrintLevel, FirstLevelExactly) {
    const RunResult result = RunHuelink({"--print-level", "1"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "level 1\nloop 1\nfolder 1\nsteps 1\nqueue 5 rBRG rYRB rRBY rRGY rRGY\n");
    EXPECT_EQ(result.err, "");
}

TEST(PrintLevel, LevelWithoutStepsExactly) {
    const RunResult result = RunHuelink({"--print-level", "-16"});
    EXPECT_EQ(result.status, 0);
    // -16 % 15 is -1 in C++, so the loop is negative and has neither steps nor a queue. That is
    // still a valid answer with status 0, not an error.
    EXPECT_EQ(result.out, "level -16\nloop -1\nfolder -1\nsteps none\nqueue none\n");
}

// Hand-checked against the design table: the variant's group count and its first group.
struct Variant {
    int groups;
    const char* first;
};

// Indexed by loop, with an unused entry at 0. It ends at 9 because only loops 1 to 9 have a
// separate first-pass variant.
const Variant kFirstPass[10] = {{},           {5, "rBRG"},  {9, "rOBG"},  {18, "rRBG"}, {33, "rGYR"},
                                {55, "rGOR"}, {42, "rOBY"}, {69, "rBYG"}, {56, "rRGO"}, {67, "rYOR"}};
// Also indexed by loop from 1. Loops 10 to 15 are looked up here on every pass, the first
// included, so stored levels 10 and 25 share one entry.
const Variant kLaterPasses[16] = {{},           {87, "rBRO"}, {86, "cGYR"},  {87, "cYRO"}, {87, "rORY"}, {87, "rGYO"},
                                  {96, "rBOG"}, {80, "rYBR"}, {103, "cRGO"}, {94, "rRGO"}, {69, "rGOR"}, {99, "cRYO"},
                                  {88, "rBRO"}, {87, "rORY"}, {87, "cGOR"},  {101, "cOYR"}};

TEST(PrintLevel, EveryStoredLevelFromMinusSixteenToFifty) {
    for (int level = -16; level <= 50; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        const RunResult result = RunHuelink({"--print-level", std::to_string(level)});
        ASSERT_EQ(result.status, 0) << result.err;
        const std::vector<std::string> lines = Lines(result.out);
        ASSERT_EQ(lines.size(), 5u) << result.out;

        // The remainder takes the sign of the level: 17 gives 2, -16 gives -1, and 0, -15 and 30
        // give 0, which is turned into 15.
        int loop = level % 15;
        if (loop == 0) {
            loop = 15;
        }
        // Level 9 is its own loop, so it is a first pass with folder 9. Level 24 is loop 9 again
        // and gets folder 24, while level 25 is loop 10 and keeps folder 10.
        const bool firstPass = loop >= 1 && loop <= 9 && level == loop;
        const int folder = loop >= 1 && loop <= 9 && !firstPass ? loop + 15 : loop;
        EXPECT_EQ(lines[0], "level " + std::to_string(level));
        EXPECT_EQ(lines[1], "loop " + std::to_string(loop));
        EXPECT_EQ(lines[2], "folder " + std::to_string(folder));

        // Negative loops end here, which also keeps them from being used as an index into the
        // tables below.
        if (loop < 1) {
            EXPECT_EQ(lines[3], "steps none");
            EXPECT_EQ(lines[4], "queue none");
            continue;
        }
        // On the first pass loops 1 to 4 have one step and loops 5 to 9 have two. Everything else,
        // including stored levels 10 to 15, has three.
        const int steps = !firstPass ? 3 : (loop <= 4 ? 1 : 2);
        EXPECT_EQ(lines[3], "steps " + std::to_string(steps));
        const Variant& variant = firstPass ? kFirstPass[loop] : kLaterPasses[loop];
        const std::vector<std::string> queue = Words(lines[4]);
        // Stops before the three fixed indexes below can run past the end of a short line.
        ASSERT_GE(queue.size(), 3u);
        EXPECT_EQ(queue[0], "queue");
        EXPECT_EQ(queue[1], std::to_string(variant.groups));
        // Two words are taken off, the label and the count, so the printed count is checked
        // against the groups really listed.
        EXPECT_EQ(static_cast<int>(queue.size()) - 2, variant.groups);
        EXPECT_EQ(queue[2], variant.first);
    }
}

TEST(PrintLevel, LeavesTheSaveAlone) {
    const TempFolder home;
    const RunResult result = RunHuelink({"--data-dir", (home.Path() / "data").string(), "--print-level", "7"});
    EXPECT_EQ(result.status, 0);
    // The folder did not exist before the run, so finding it afterwards would mean that the
    // listing had opened the save.
    EXPECT_FALSE(fs::exists(home.Path() / "data"));
}

TEST(PrintStore, PrintsEveryEntrySortedAndNothingElse) {
    const TempFolder folder;
    {
        // The inner block destroys the store, and with it the open database, before the program
        // reads the same file.
        std::ostringstream log;
        hl::SqliteKeyValueStore store(hl::OpenSaveDatabase(folder.Path(), log));
        store.SetInt("globalBonusKey1", 1);
        store.SetInt("CurrentLevelKey", 17);
        store.SetInt("MoneyAmountKey", -5);
        store.SetFloat("volume", 0.1f);
        store.SetString("name", "Ada\tLovelace\nline\\two");
        store.SetString("empty", "");
        // The explicit length of 5 keeps the zero byte; without it the string would end after the
        // first letter.
        store.SetString("raw", std::string("a\0b\x01\x7f", 5));
    }
    const RunResult result = RunHuelink({"--data-dir", folder.Path().string(), "--print-store"});
    EXPECT_EQ(result.status, 0);
    // Keys are sorted by byte value, so capitals come before small letters and MoneyAmountKey
    // stands before empty. Tabs, newlines, backslashes and control bytes inside a value are
    // escaped, which keeps each entry on one line with exactly three tab-separated fields. An
    // empty string still leaves its last tab, and 0.1f is printed as 0.1 without float noise.
    EXPECT_EQ(result.out,
              "CurrentLevelKey\tint\t17\n"
              "MoneyAmountKey\tint\t-5\n"
              "empty\tstring\t\n"
              "globalBonusKey1\tint\t1\n"
              "name\tstring\tAda\\tLovelace\\nline\\\\two\n"
              "raw\tstring\ta\\x00b\\x01\\x7F\n"
              "volume\tfloat\t0.1\n");
    EXPECT_EQ(result.err, "");
}

// The names and bytes of every file under `folder`.
std::map<std::string, std::string> FolderContent(const fs::path& folder) {
    // Entries that are not regular files get a fixed text, so comparing two of these maps also
    // shows a subfolder that was added or removed.
    std::map<std::string, std::string> content;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        content[entry.path().lexically_relative(folder).string()] =
            entry.is_regular_file() ? ReadFile(entry.path()) : std::string("<not a file>");
    }
    return content;
}

// The listings only read the save: a missing data folder stays missing, and
// the game makes it, owner-only, when it first starts.
TEST(PrintStore, MissingDataFolderIsListedEmptyAndLeftToTheGame) {
    const TempFolder home;
    // Two levels are missing, and the check below is on the upper one, so creating even the parent
    // folder would fail the test.
    const fs::path data = home.Path() / "xdg" / "huelink";
    for (const char* listing : {"--print-store", "--print-notifications"}) {
        const RunResult result = RunHuelink({"--data-dir", data.string(), listing});
        EXPECT_EQ(result.status, 0) << listing;
        EXPECT_EQ(result.out, "") << listing;
        EXPECT_EQ(result.err, "") << listing;
        EXPECT_FALSE(fs::exists(home.Path() / "xdg")) << listing;
    }
    const RunResult game = RunHuelink({"--data-dir", data.string(), "--headless"});
    ASSERT_EQ(game.status, 0) << game.err;
    struct stat info {};
    ASSERT_EQ(::stat(data.c_str(), &info), 0);
    // The mask drops the file type bits and leaves the permissions, which must match exactly: 0700
    // for the folder and 0600 for the save.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    ASSERT_EQ(::stat((data / "save.db").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

// A save that is not one is reported by the listings and left as it is; the
// game moves it aside, reported in one line that names both files.
TEST(PrintStore, CorruptSaveIsReportedAndMovedAsideByTheGame) {
    const TempFolder folder;
    WriteFile(folder.Path() / "save.db", "garbage, not a save");
    // The listings have to run first, because the game run further down takes save.db away from
    // its place.
    for (const char* listing : {"--print-store", "--print-notifications"}) {
        const RunResult result = RunHuelink({"--data-dir", folder.Path().string(), listing});
        EXPECT_EQ(result.status, 0) << listing;
        EXPECT_EQ(result.out, "") << listing;
        EXPECT_EQ(Lines(result.err).size(), 1u) << result.err;
        EXPECT_NE(result.err.find((folder.Path() / "save.db").string()), std::string::npos) << result.err;
        EXPECT_EQ(FolderContent(folder.Path()),
                  (std::map<std::string, std::string>{{"save.db", "garbage, not a save"}}));
    }
    const RunResult result = RunHuelink({"--data-dir", folder.Path().string(), "--headless"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(Lines(result.err).size(), 1u) << result.err;
    bool keptAside = false;
    // The end of the new name is not known here, so the folder is searched for the prefix and the
    // old bytes; the message must then name the very file that was found.
    for (const auto& entry : fs::directory_iterator(folder.Path())) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("save.db.corrupt-", 0) == 0 && ReadFile(entry.path()) == "garbage, not a save") {
            keptAside = true;
            EXPECT_NE(result.err.find(entry.path().string()), std::string::npos) << result.err;
        }
    }
    EXPECT_TRUE(keptAside);
}

TEST(PrintStore, UnusableDataFolderIsAnErrorNamingIt) {
    const TempFolder folder;
    // An ordinary file stands where the folder should be, so it can neither be opened as a folder
    // nor created as one.
    WriteFile(folder.Path() / "file", "in the way");
    for (const char* run : {"--print-store", "--print-notifications", "--headless"}) {
        const RunResult result = RunHuelink({"--data-dir", (folder.Path() / "file").string(), run});
        EXPECT_EQ(result.status, 1) << run;
        EXPECT_EQ(result.out, "") << run;
        EXPECT_NE(result.err.find((folder.Path() / "file").string()), std::string::npos) << run << ": " << result.err;
    }
}

// The listings work beside a running game and leave the save, its log and
// every other file of the folder byte for byte as they were.
TEST(PrintStore, ListingsWriteNothing) {
    const TempFolder folder;
    // A played level leaves a save that the game itself wrote, so both listings have something to
    // print and the check for non-empty output below has meaning.
    const RunResult played =
        RunHuelink({"--headless", "--autoplay", "1", "--seed", "2", "--data-dir", folder.Path().string()});
    ASSERT_EQ(played.status, 0) << played.err;
    const std::map<std::string, std::string> before = FolderContent(folder.Path());
    ASSERT_EQ(before.count("save.db"), 1u);
    // Without write permission on the folder, creating a file next to the save fails outright.
    // Root is not held back by these bits, so for root only the comparison of contents does the
    // checking.
    if (::geteuid() != 0) {
        fs::permissions(folder.Path(), fs::perms::owner_read | fs::perms::owner_exec);
    }
    for (const char* listing : {"--print-store", "--print-notifications"}) {
        const RunResult result = RunHuelink({"--data-dir", folder.Path().string(), listing});
        EXPECT_EQ(result.status, 0) << listing << ": " << result.err;
        EXPECT_EQ(result.err, "") << listing;
        EXPECT_NE(result.out, "") << listing;
        EXPECT_EQ(FolderContent(folder.Path()), before) << listing;
    }
    // Files can be deleted only from a writable folder, so the permission comes back before
    // `folder` goes out of scope.
    fs::permissions(folder.Path(), fs::perms::owner_all);
}

}  // namespace
