#include "engine/platform/AnalyticsJsonLines.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace hl {

JsonLinesAnalytics::JsonLinesAnalytics(const std::filesystem::path& dataFolder)
    : _path(dataFolder / "analytics.jsonl"), _file(_path, std::ios::out | std::ios::app) {
    if (!_file) {
        throw std::runtime_error("analytics: cannot open " + _path.string() + " for appending");
    }
}

void JsonLinesAnalytics::GameStarted(const std::string& levelName) {
    nlohmann::ordered_json line;
    line["event"] = "game_started";
    line["level"] = levelName;
    line["time"] = LocalTimestampWithOffset();
    WriteLine(line.dump());
}

void JsonLinesAnalytics::GameFinished(const bool completed, const int score, const std::string& levelName) {
    nlohmann::ordered_json line;
    line["event"] = "game_finished";
    line["completed"] = completed;
    line["score"] = score;
    line["level"] = levelName;
    line["time"] = LocalTimestampWithOffset();
    WriteLine(line.dump());
}

void JsonLinesAnalytics::WriteLine(const std::string& line) {
    // Like the publisher's SDK, a lost event is not the game's concern.
    _file << line << '\n';
    _file.flush();
}

std::string LocalTimestampWithOffset() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%S", &local);
    const long offset = local.tm_gmtoff / 60;
    const long magnitude = std::labs(offset);
    char zone[32];
    std::snprintf(zone, sizeof zone, "%c%02ld:%02ld", offset < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
    return std::string(stamp) + zone;
}

}  // namespace hl
