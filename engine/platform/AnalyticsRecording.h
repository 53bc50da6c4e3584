/*
 * An analytics sink that turns both of its calls into one event type and appends them to one list,
 * so Events() shows starts and finishes in the order they were reported.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/platform/Analytics.h"

namespace hl {

struct AnalyticsEvent {
    enum class Kind { GameStarted, GameFinished };

    Kind kind = Kind::GameStarted;
    std::string levelName;
    bool completed = false;  // game finished only
    int score = 0;           // game finished only

    // Compares all four fields; start events hold false and 0 in the last two, so they differ by
    // level name alone.
    bool operator==(const AnalyticsEvent&) const = default;
};

// Keeps every event, for tests and headless runs.
class RecordingAnalytics final : public AnalyticsSink {
public:
    void GameStarted(const std::string& levelName) override {
        _events.push_back({AnalyticsEvent::Kind::GameStarted, levelName, false, 0});
    }

    void GameFinished(const bool completed, const int score, const std::string& levelName) override {
        _events.push_back({AnalyticsEvent::Kind::GameFinished, levelName, completed, score});
    }

    const std::vector<AnalyticsEvent>& Events() const { return _events; }

private:
    std::vector<AnalyticsEvent> _events;
};

}  // namespace hl
