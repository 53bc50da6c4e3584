#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/Analytics.h"

namespace hl {

// Appends one JSON object a line to "analytics.jsonl" in a data folder:
//   {"event":"game_started","level":"12","time":"2025-03-01T18:04:11+01:00"}
//   {"event":"game_finished","completed":true,"score":0,"level":"13","time":"..."}
// The time is local, with its offset from UTC. Each line is flushed at once.
class JsonLinesAnalytics final : public AnalyticsSink {
public:
    // Throws std::runtime_error, naming the file, when it cannot be opened.
    explicit JsonLinesAnalytics(const std::filesystem::path& dataFolder);

    void GameStarted(const std::string& levelName) override;
    void GameFinished(bool completed, int score, const std::string& levelName) override;

    const std::filesystem::path& Path() const { return _path; }

private:
    void WriteLine(const std::string& line);

    std::filesystem::path _path;
    std::ofstream _file;
};

// The current time as "YYYY-MM-DDTHH:MM:SS+hh:mm" in the local time zone.
std::string LocalTimestampWithOffset();

}  // namespace hl
