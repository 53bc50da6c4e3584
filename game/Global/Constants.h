#pragma once

#include <string>

namespace huelink {

// Compiled-in settings and storage keys. The keys are stored on players'
// devices: keep them exactly as spelled.
class Constants {
public:
    Constants() = delete;

    static inline const std::string currentLevelKey = "CurrentLevelKey";
    static inline const std::string moneyAmountKey = "MoneyAmountKey";
    static inline const std::string upgradeItemKey = "UpgradeItemKey";  // unused
    static inline const std::string firstOpenKey = "FirtOpenKey";
    static inline const std::string newShopKey = "NewShopKey";  // unused
    static inline const std::string globalBonusKey1 = "globalBonusKey1";
    static inline const std::string globalBonusKey2 = "globalBonusKey2";
    static constexpr int maxLevel = 15;  // designs in the loop
    static constexpr bool isPromotionalVideo = false;
    static inline const std::string selectedBoatKey = "SelectedWeaponKey";  // unused
    static constexpr int bounceCountTrigger = 15;                           // unused
    static constexpr float delayBetweenTwoHits = 0.5f;                      // unused
    static constexpr int globalBonus1LevelUnlock = 10;
    static constexpr int globalBonus2LevelUnlock = 15;
    static constexpr int globalBonusBuyPrice1 = 100;
    static constexpr int globalBonusBuyPrice2 = 250;
    static constexpr int maxTilesByRow = 7;  // unused
};

}  // namespace huelink
