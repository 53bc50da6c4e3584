/*
 * Reads and writes bonus counts in the key-value store; KeyOf picks the entry for both directions,
 * so a count is read from where it was written.
 */
#include "Global/GlobalBonusDatabase.h"

#include "Global/Constants.h"
#include "engine/platform/KeyValueStore.h"

namespace huelink {

const std::string& GlobalBonusDatabase::KeyOf(const GlobalBonusType globalBonusType) {
    return globalBonusType == GlobalBonusType::CLEAR ? Constants::globalBonusKey2 : Constants::globalBonusKey1;
}

int GlobalBonusDatabase::GetGlobalBonus(const GlobalBonusType globalBonusType) {
    return hl::Store().GetInt(KeyOf(globalBonusType), -1);
}

void GlobalBonusDatabase::SetGlobalBonus(const GlobalBonusType globalBonusType, const int count) {
    hl::Store().SetInt(KeyOf(globalBonusType), count);
}

void GlobalBonusDatabase::ConsumeGlobalBonus(const GlobalBonusType globalBonusType) {
    const int count = GetGlobalBonus(globalBonusType);
    // 3 becomes 2, 0 stays 0, and the -1 of an empty entry is stored as -1.
    SetGlobalBonus(globalBonusType, count > 0 ? count - 1 : count);
}

}  // namespace huelink
