/*
 * Tests the two analytics sinks: one that appends a JSON object per line to a file, and one that
 * keeps events in memory. The file tests each get a temporary folder, let a sink write and go out
 * of scope, then read the lines back as text and as parsed JSON. The recording test installs its
 * sink in the process-wide slot and empties the slot itself at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "engine/platform/Analytics.h"
#include "engine/platform/AnalyticsJsonLines.h"
#include "engine/platform/AnalyticsRecording.h"

namespace {

// The folder name joins the test name and the process id, so tests running in parallel processes
// do not share a file.
class ServicesAnalytics : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* const info = ::testing::UnitTest::GetInstance()->current_test_info();
        _folder = std::filesystem::temp_directory_path() /
                  (std::string("huelink_analytics_") + info->name() + "_" + std::to_string(::getpid()));
        // Clears what an interrupted run with the same process id may have left; a folder that
        // does not exist is no error.
        std::filesystem::remove_all(_folder);
        std::filesystem::create_directories(_folder);
    }

    void TearDown() override { std::filesystem::remove_all(_folder); }

    std::vector<std::string> Lines() const {
        // If the file is missing the stream fails to open and the result is empty, so callers
        // check the count before indexing.
        std::ifstream file(_folder / "analytics.jsonl");
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);) {
            lines.push_back(line);
        }
        return lines;
    }

    std::filesystem::path _folder;
};

// The offset must be numeric, so a time ending in "Z" does not match.
const std::regex kTimestamp(R"(\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}[+-]\d{2}:\d{2})");

}  // namespace

TEST_F(ServicesAnalytics, WritesOneWellFormedObjectALineInTheDocumentedOrder) {
    {
        // The inner scope destroys the sink before the file is read, so the test does not depend
        // on when the sink flushes.
        hl::JsonLinesAnalytics sink(_folder);
        sink.GameStarted("12");
        sink.GameFinished(true, 0, "13");
        sink.GameFinished(false, 0, "13");
    }
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 3u);

    const std::regex started(R"(\{"event":"game_started","level":"12","time":"[^"]+"\})");
    // The whole line must match, so an extra field or space fails. Either outcome fits this
    // pattern, which is why the lost game's value is checked again after parsing.
    const std::regex finished(R"(\{"event":"game_finished","completed":(true|false),"score":0,"level":"13","time":"[^"]+"\})");
    EXPECT_TRUE(std::regex_match(lines[0], started)) << lines[0];
    EXPECT_TRUE(std::regex_match(lines[1], finished)) << lines[1];
    EXPECT_TRUE(std::regex_match(lines[2], finished)) << lines[2];

    const nlohmann::json first = nlohmann::json::parse(lines[0]);
    EXPECT_TRUE(std::regex_match(first["time"].get<std::string>(), kTimestamp)) << first["time"];
    const nlohmann::json lost = nlohmann::json::parse(lines[2]);
    EXPECT_EQ(lost["completed"], false);
    EXPECT_EQ(lost["score"], 0);
    EXPECT_EQ(lost["level"], "13");
}

TEST_F(ServicesAnalytics, LevelNamesAreEscapedAndLinesAreAppendedAcrossSessions) {
    // The line break matters most: written unescaped, it would split the record and make three
    // lines out of two.
    const std::string awkward = "a \"quoted\"\\ name\nwith\ta line break";
    {
        hl::JsonLinesAnalytics sink(_folder);
        sink.GameStarted(awkward);
    }
    {
        hl::JsonLinesAnalytics sink(_folder);
        sink.GameFinished(true, 7, "2");
    }
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(nlohmann::json::parse(lines[0])["level"], awkward);
    EXPECT_EQ(nlohmann::json::parse(lines[1])["score"], 7);
}

TEST_F(ServicesAnalytics, UnwritableFolderIsReportedWithTheFileName) {
    const std::filesystem::path missing = _folder / "no" / "such" / "folder";
    try {
        hl::JsonLinesAnalytics sink(missing);
        FAIL() << "expected an error";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find((missing / "analytics.jsonl").string()), std::string::npos)
            << error.what();
    }
}

TEST(ServicesAnalyticsRecording, ProcessWideSinkRecordsEventsInOrder) {
    auto sink = std::make_unique<hl::RecordingAnalytics>();
    // Ownership moves into the slot on the next line. This pointer is for reading only, and is
    // good until the slot is replaced.
    const hl::RecordingAnalytics* const recording = sink.get();
    hl::SetAnalytics(std::move(sink));

    hl::Analytics().GameStarted("4");
    hl::Analytics().GameFinished(false, 0, "4");

    const std::vector<hl::AnalyticsEvent> expected = {
        {hl::AnalyticsEvent::Kind::GameStarted, "4", false, 0},
        {hl::AnalyticsEvent::Kind::GameFinished, "4", false, 0},
    };
    EXPECT_EQ(recording->Events(), expected);
    // The test has no fixture to reset the slot, so it does so here; `recording` must not be used
    // after this.
    hl::SetAnalytics(nullptr);
}
