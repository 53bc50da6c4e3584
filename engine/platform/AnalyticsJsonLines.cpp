#include "engine/platform/AnalyticsJsonLines.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace hl {

JsonLinesAnalytics::JsonLinesAnalytics(const std::filesystem::path& dataFolder)
    : _path(dataFolder / "analytics.jsonl") {
    // Not through a link, and without waiting for a reader of a FIFO.
    _fd = ::open(_path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (_fd < 0) {
        const int error = errno;
        throw std::runtime_error("analytics: cannot open " + _path.string() + " for appending (" +
                                 (error == ELOOP ? std::string("it is a link") : std::strerror(error)) + ")");
    }
    struct stat info {};
    if (::fstat(_fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(_fd);
        throw std::runtime_error("analytics: " + _path.string() + " is not a regular file");
    }
    // A file an earlier version made readable by all becomes owner-only.
    if ((info.st_mode & 077) != 0) {
        ::fchmod(_fd, info.st_mode & 0700);
    }
    ::fcntl(_fd, F_SETFL, O_APPEND);
}

JsonLinesAnalytics::~JsonLinesAnalytics() { ::close(_fd); }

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
    // Like the publisher's SDK, a lost event is not the game's concern; a
    // line is written whole or, when the disk refuses, not at all.
    const std::string text = line + '\n';
    const ssize_t written = ::write(_fd, text.data(), text.size());
    if (written > 0 && static_cast<std::size_t>(written) < text.size()) {
        struct stat info {};
        if (::fstat(_fd, &info) == 0) {
            // The part of the line that went in is taken back.
            (void)::ftruncate(_fd, info.st_size - written);
        }
    }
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
