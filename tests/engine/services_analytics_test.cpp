/*
 * Covers what the analytics sinks write and which files the file sink agrees to open. The file
 * tests write through a short-lived sink in a private temporary folder and compare the exact text,
 * the permissions and the refusals. The recording test goes through the process-wide slot, which
 * FreshServices resets afterwards. The time zone and umask tests change state of the whole
 * process, so they save the old value and put it back before they finish.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include "engine/platform/Analytics.h"
#include "engine/platform/AnalyticsJsonLines.h"
#include "engine/platform/AnalyticsRecording.h"
#include "services_fresh.h"

namespace {

class ServicesAnalytics : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* const info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps parallel runs apart, and the test name keeps the cases of one run
        // apart.
        _folder = std::filesystem::temp_directory_path() /
                  (std::string("huelink_analytics_") + info->name() + "_" + std::to_string(::getpid()));
        std::filesystem::remove_all(_folder);
        std::filesystem::create_directories(_folder);
    }

    void TearDown() override { std::filesystem::remove_all(_folder); }

    std::vector<std::string> Lines() const {
        // Opened anew on each call, so a test can read the file between sessions. The terminating
        // newline of the last record does not produce an extra empty line.
        std::ifstream file(_folder / "analytics.jsonl");
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);) {
            lines.push_back(line);
        }
        return lines;
    }

    std::filesystem::path _folder;
};

// "YYYY-MM-DDTHH:MM:SS+hh:mm" or with "-hh:mm".
bool IsTimestampWithOffset(const std::string& text) {
    // In the shape, 'd' stands for a digit and '+' for either sign; every other character stands
    // for itself. Only the form is checked, so a month of 99 would pass.
    const std::string shape = "dddd-dd-ddTdd:dd:dd+dd:dd";
    // Equal lengths keep text[i] in range in the loop below.
    if (text.size() != shape.size()) {
        return false;
    }
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const char c = text[i];
        const bool fits = shape[i] == 'd'   ? (c >= '0' && c <= '9')
                          : shape[i] == '+' ? (c == '+' || c == '-')
                                            : c == shape[i];
        if (!fits) {
            return false;
        }
    }
    return true;
}

}  // namespace

TEST_F(ServicesAnalytics, WritesOneWellFormedObjectALineInTheDocumentedOrder) {
    {
        hl::JsonLinesAnalytics sink(_folder);
        sink.GameStarted("12");
        sink.GameFinished(true, 0, "13");
        sink.GameFinished(false, 0, "13");
    }
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 3u);

    // The exact text, with the time taken from the line itself.
    const std::string expected[] = {
        R"({"event":"game_started","level":"12","time":"@"})",
        R"({"event":"game_finished","completed":true,"score":0,"level":"13","time":"@"})",
        R"({"event":"game_finished","completed":false,"score":0,"level":"13","time":"@"})",
    };
    // The size was asserted to be three, so expected[i] exists for every line.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Parsing alone could not prove the field order, because nlohmann::json sorts object keys.
        // So only the time is taken from the parsed line, put in place of '@', and the full text
        // compared.
        const std::string time = nlohmann::json::parse(lines[i])["time"].get<std::string>();
        EXPECT_TRUE(IsTimestampWithOffset(time)) << time;
        std::string line = expected[i];
        line.replace(line.find('@'), 1, time);
        EXPECT_EQ(lines[i], line);
    }

    const nlohmann::json lost = nlohmann::json::parse(lines[2]);
    EXPECT_EQ(lost["completed"], false);
    EXPECT_EQ(lost["score"], 0);
    EXPECT_EQ(lost["level"], "13");
}

TEST_F(ServicesAnalytics, LevelNamesAreEscapedAndLinesAreAppendedAcrossSessions) {
    const std::string awkward = "a \"quoted\"\\ name\nwith\ta line break";
    {
        hl::JsonLinesAnalytics sink(_folder);
        sink.GameStarted(awkward);
    }
    {
        hl::JsonLinesAnalytics sink(_folder);
        sink.GameFinished(true, 7, "2");
    }
    // Two lines prove two things: the second sink appended to the file, and the line break in the
    // name was escaped.
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(nlohmann::json::parse(lines[0])["level"], awkward);
    EXPECT_EQ(nlohmann::json::parse(lines[1])["score"], 7);
}

TEST_F(ServicesAnalytics, UnwritableFolderIsReportedWithTheFileName) {
    // Several missing levels, so the constructor has to fail without creating them.
    const std::filesystem::path missing = _folder / "no" / "such" / "folder";
    try {
        hl::JsonLinesAnalytics sink(missing);
        FAIL() << "expected an error";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find((missing / "analytics.jsonl").string()), std::string::npos)
            << error.what();
    }
}

using ServicesAnalyticsRecording = test::FreshServices;

TEST_F(ServicesAnalyticsRecording, ProcessWideSinkRecordsEventsInOrder) {
    auto sink = std::make_unique<hl::RecordingAnalytics>();
    // The slot owns the sink after the move; this pointer serves to read the events and is good
    // until the fixture's TearDown resets the slot.
    const hl::RecordingAnalytics* const recording = sink.get();
    hl::SetAnalytics(std::move(sink));

    hl::Analytics().GameStarted("4");
    hl::Analytics().GameFinished(false, 0, "4");

    const std::vector<hl::AnalyticsEvent> expected = {
        {hl::AnalyticsEvent::Kind::GameStarted, "4", false, 0},
        {hl::AnalyticsEvent::Kind::GameFinished, "4", false, 0},
    };
    EXPECT_EQ(recording->Events(), expected);
}

TEST(ServicesAnalyticsTime, OffsetFollowsTheLocalTimeZone) {
    const char* const saved = std::getenv("TZ");
    // Copied at once, because setenv may invalidate the string getenv returned. From here on
    // `saved` is only compared with null, to tell an unset variable from an empty one.
    const std::string previous = saved != nullptr ? saved : "";
    const struct {
        const char* zone;
        const char* suffix;
    } cases[] = {
        {"UTC0", "+00:00"},
        {"XST-5:30", "+05:30"},  // POSIX signs: west of Greenwich is positive
        {"YST3:30", "-03:30"},
    };
    for (const auto& c : cases) {
        ::setenv("TZ", c.zone, 1);
        ::tzset();
        // tzset has to come between setenv and this call, since that is what makes the C library
        // read TZ again.
        const std::string stamp = hl::LocalTimestampWithOffset();
        EXPECT_TRUE(IsTimestampWithOffset(stamp)) << stamp;
        // The offset is the last six characters, sign and colon included: "+05:30".
        EXPECT_EQ(stamp.substr(stamp.size() - 6), c.suffix) << c.zone;
    }
    if (saved != nullptr) {
        ::setenv("TZ", previous.c_str(), 1);
    } else {
        ::unsetenv("TZ");
    }
    ::tzset();
}

// The file is the game's own: made owner-only, made so again when an earlier
// version left it readable by all, and never one behind a link.
TEST_F(ServicesAnalytics, TheFileIsOwnerOnlyAndNeverFollowsALink) {
    // With this mask a file created with mode 0666 would end up 0644, so the 0600 found below must
    // come from the sink and not from a strict mask in the environment.
    const mode_t oldMask = ::umask(022);
    { hl::JsonLinesAnalytics(_folder).GameStarted("1"); }
    struct stat info {};
    ASSERT_EQ(::stat((_folder / "analytics.jsonl").c_str(), &info), 0);
    // st_mode also holds the file type, which the 0777 mask removes.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    // Loosens the existing file; the next sink must tighten it again and keep the first line.
    std::filesystem::permissions(_folder / "analytics.jsonl", std::filesystem::perms(0644));
    { hl::JsonLinesAnalytics(_folder).GameStarted("2"); }
    ASSERT_EQ(::stat((_folder / "analytics.jsonl").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(Lines().size(), 2u);
    ::umask(oldMask);

    // The link gets an existing, writable target, so a missing file cannot be the reason for the
    // refusal.
    std::filesystem::rename(_folder / "analytics.jsonl", _folder / "other.txt");
    std::filesystem::create_symlink(_folder / "other.txt", _folder / "analytics.jsonl");
    EXPECT_THROW(hl::JsonLinesAnalytics sink(_folder), std::runtime_error);
    std::ifstream other(_folder / "other.txt");
    // Still the two lines from before: the refused open neither added to the target nor truncated
    // it.
    EXPECT_EQ(std::count(std::istreambuf_iterator<char>(other), std::istreambuf_iterator<char>(), '\n'), 2);
}

// A FIFO is refused at once, with or without a reader at its other end.
TEST_F(ServicesAnalytics, AFifoIsRefusedWithoutWaiting) {
    ASSERT_EQ(::mkfifo((_folder / "analytics.jsonl").c_str(), 0600), 0);
    // Nobody reads the FIFO yet, so an ordinary open for writing would block here and hang the
    // test.
    EXPECT_THROW(hl::JsonLinesAnalytics sink(_folder), std::runtime_error);
    // Non-blocking, so the open returns although there is no writer. With a reader present a
    // writer could open the FIFO, so the second refusal has to come from the file type, and its
    // message is checked.
    const int reader = ::open((_folder / "analytics.jsonl").c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    try {
        hl::JsonLinesAnalytics sink(_folder);
        // Unlike FAIL, this does not return from the test, so the reader is still closed below.
        ADD_FAILURE() << "a FIFO was taken for the analytics file";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("not a regular file"), std::string::npos) << error.what();
    }
    ::close(reader);
}
