/*
 * Keeps the sink in a function-local static built on first use; SetAnalytics destroys the old
 * sink, so a reference from Analytics() lasts only until then.
 */
#include "engine/platform/Analytics.h"

#include "engine/platform/AnalyticsRecording.h"

namespace hl {

namespace {

std::unique_ptr<AnalyticsSink>& CurrentSink() {
    static std::unique_ptr<AnalyticsSink> sink = std::make_unique<RecordingAnalytics>();
    return sink;
}

}  // namespace

AnalyticsSink& Analytics() { return *CurrentSink(); }

void SetAnalytics(std::unique_ptr<AnalyticsSink> sink) {
    CurrentSink() = sink ? std::move(sink) : std::make_unique<RecordingAnalytics>();
}

}  // namespace hl
