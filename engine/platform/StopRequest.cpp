/*
 * Keeps one process-wide query pointer and asks it afresh on each call.
 */
#include "engine/platform/StopRequest.h"

namespace hl {

namespace {

StopQuery stopQuery = nullptr;

}  // namespace

void SetStopQuery(const StopQuery query) { stopQuery = query; }

int StopRequested() { return stopQuery != nullptr ? stopQuery() : 0; }

}  // namespace hl
