#pragma once

#include <memory>
#include <string>

namespace hl {

// Where game events go. Events carry no properties beyond their arguments.
class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;

    virtual void GameStarted(const std::string& levelName) = 0;
    virtual void GameFinished(bool completed, int score, const std::string& levelName) = 0;
};

// The process-wide sink: a recording sink until the app sets another.
// Passing null restores a fresh recording sink.
AnalyticsSink& Analytics();
void SetAnalytics(std::unique_ptr<AnalyticsSink> sink);

}  // namespace hl
