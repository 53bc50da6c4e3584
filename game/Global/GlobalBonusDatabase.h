#pragma once

#include <string>

#include "Models/Enums/GlobalBonusType.h"

namespace huelink {

// The stored counts of the global bonuses: CLEAR under its own key, every
// other type (NONE included) under the ROTATE key.
class GlobalBonusDatabase {
public:
    GlobalBonusDatabase() = delete;

    static int GetGlobalBonus(GlobalBonusType globalBonusType);  // -1 when nothing is stored
    static void SetGlobalBonus(GlobalBonusType globalBonusType, int count);

    // Spends one bonus: stores the count less one when it is above 0, else
    // stores it unchanged. Writes in every case.
    static void ConsumeGlobalBonus(GlobalBonusType globalBonusType);

private:
    static const std::string& KeyOf(GlobalBonusType globalBonusType);
};

}  // namespace huelink
