#pragma once

#include <memory>

#include "Models/DataLevel.h"

namespace huelink {

// The level catalogue: builds the design of the stored level from the
// compiled-in table and hands the same objects to every caller until
// ResetInstance().
class LevelHandlers {
public:
    LevelHandlers() = default;

    // The cached design; on the first call after start or after a reset, a
    // design built anew for the stored level. Never null. A loop level
    // without a variant (a stored level below 1 that is not a multiple of
    // 15) gives a design whose dataSteps is null.
    static std::shared_ptr<DataLevel> GetDataLevel();

    // Drops the cached design. Holders of the old one keep it unchanged.
    static void ResetInstance();

private:
    static std::shared_ptr<DataLevel> Build();

    static inline std::shared_ptr<DataLevel> _instance;
};

}  // namespace huelink
