#pragma once

namespace huelink {

// Calls the game stuck when no level starts within `limit` frames of the end
// of the last level (of the launch, before the first). Counted from there, a
// long run of levels never trips it.
class AutoplayWatchdog {
public:
    explicit AutoplayWatchdog(const long limit, const long launchFrame = 0) : _limit(limit), _since(launchFrame) {}

    void LevelEnded(const long frame) { _since = frame; }
    bool NoLevelStarted(const long frame) const { return frame - _since > _limit; }

private:
    long _limit;
    long _since;
};

}  // namespace huelink
