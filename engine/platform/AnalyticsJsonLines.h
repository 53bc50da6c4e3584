#pragma once

#include <filesystem>
#include <string>

#include "engine/platform/Analytics.h"

namespace hl {

// Appends one JSON object a line to "analytics.jsonl" in a data folder:
//   {"event":"game_started","level":"12","time":"2025-03-01T18:04:11+01:00"}
//   {"event":"game_finished","completed":true,"score":0,"level":"13","time":"..."}
// The time is local, with its offset from UTC. Each line is written at once;
// a line the disk refuses is lost, as the publisher's SDK would lose it. The
// file is made owner-only, and only a regular file is written: never one
// behind a link, never a FIFO or a device, and its opening never waits.
class JsonLinesAnalytics final : public AnalyticsSink {
public:
    // Throws std::runtime_error, naming the file, when it cannot be opened
    // or is anything but a regular file.
    explicit JsonLinesAnalytics(const std::filesystem::path& dataFolder);
    ~JsonLinesAnalytics() override;
    JsonLinesAnalytics(const JsonLinesAnalytics&) = delete;
    JsonLinesAnalytics& operator=(const JsonLinesAnalytics&) = delete;

    void GameStarted(const std::string& levelName) override;
    void GameFinished(bool completed, int score, const std::string& levelName) override;

private:
    void WriteLine(const std::string& line);

    std::filesystem::path _path;
    int _fd = -1;
};

// The current time as "YYYY-MM-DDTHH:MM:SS+hh:mm" in the local time zone.
std::string LocalTimestampWithOffset();

}  // namespace hl
