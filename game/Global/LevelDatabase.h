#pragma once

namespace huelink {

// The stored absolute level number (from 1, without an upper bound).
class LevelDatabase {
public:
    LevelDatabase() = delete;

    static int GetCurrentLevel();  // 1 when nothing is stored
    static void SetCurrentLevel(int level);
};

}  // namespace huelink
