/*
 * Checks the small databases for level, money and bonuses, which all write to one shared key-value
 * store. Values go in through the database classes and are read back both through them and
 * straight from the store, so the key names are tested along with the numbers.
 */
#include "Global/Constants.h"
#include "Global/GlobalBonusDatabase.h"
#include "Global/LevelDatabase.h"
#include "Global/MoneyDatabase.h"
#include "engine/platform/KeyValueStore.h"
#include "game_fresh.h"

using namespace huelink;

namespace {

using Databases = FreshGame;

TEST_F(Databases, FreshStoreGivesDefaultsAndReadingWritesNothing) {
    EXPECT_EQ(LevelDatabase::GetCurrentLevel(), 1);
    EXPECT_EQ(MoneyDatabase::GetMoney(), 0);
    // -1 means never stored, which keeps it apart from a count that was used up and is stored as
    // 0.
    EXPECT_EQ(GlobalBonusDatabase::GetGlobalBonus(GlobalBonusType::ROTATE), -1);
    EXPECT_EQ(GlobalBonusDatabase::GetGlobalBonus(GlobalBonusType::CLEAR), -1);
    EXPECT_EQ(GlobalBonusDatabase::GetGlobalBonus(GlobalBonusType::NONE), -1);
    EXPECT_TRUE(hl::Store().Entries().empty());
}

TEST_F(Databases, ValuesGoUnchangedUnderTheDeviceKeys) {
    LevelDatabase::SetCurrentLevel(17);
    MoneyDatabase::SetMoney(-40);
    GlobalBonusDatabase::SetGlobalBonus(GlobalBonusType::ROTATE, 3);
    GlobalBonusDatabase::SetGlobalBonus(GlobalBonusType::CLEAR, 5);

    EXPECT_EQ(LevelDatabase::GetCurrentLevel(), 17);
    EXPECT_EQ(MoneyDatabase::GetMoney(), -40);
    // Reading the raw keys pins their spelling; under a changed key, a player's existing save
    // would read as the defaults.
    EXPECT_EQ(hl::Store().GetInt("CurrentLevelKey", 0), 17);
    EXPECT_EQ(hl::Store().GetInt("MoneyAmountKey", 0), -40);
    EXPECT_EQ(hl::Store().GetInt("globalBonusKey1", 0), 3);
    EXPECT_EQ(hl::Store().GetInt("globalBonusKey2", 0), 5);
    EXPECT_EQ(hl::Store().Entries().size(), 4u);
    EXPECT_EQ(Constants::firstOpenKey, "FirtOpenKey");
    EXPECT_EQ(Constants::selectedBoatKey, "SelectedWeaponKey");
}

// Both types use globalBonusKey1, so a write through either one is seen by the other, while CLEAR
// has its own key.
TEST_F(Databases, NoneSharesTheRotateCount) {
    GlobalBonusDatabase::SetGlobalBonus(GlobalBonusType::NONE, 4);
    EXPECT_EQ(GlobalBonusDatabase::GetGlobalBonus(GlobalBonusType::ROTATE), 4);
    EXPECT_EQ(GlobalBonusDatabase::GetGlobalBonus(GlobalBonusType::CLEAR), -1);
    GlobalBonusDatabase::SetGlobalBonus(GlobalBonusType::ROTATE, 2);
    EXPECT_EQ(GlobalBonusDatabase::GetGlobalBonus(GlobalBonusType::NONE), 2);
}

struct ConsumeCase {
    int before;  // -1: never stored
    int after;
};

class ConsumeGlobalBonus : public FreshGame, public testing::WithParamInterface<ConsumeCase> {};

TEST_P(ConsumeGlobalBonus, SpendsOneDownToZeroAndAlwaysWrites) {
    for (const GlobalBonusType type : {GlobalBonusType::ROTATE, GlobalBonusType::CLEAR}) {
        const std::string& key =
            type == GlobalBonusType::CLEAR ? Constants::globalBonusKey2 : Constants::globalBonusKey1;
        // For -1 nothing is written first, so the consume call meets a missing key.
        if (GetParam().before != -1) {
            GlobalBonusDatabase::SetGlobalBonus(type, GetParam().before);
        }
        GlobalBonusDatabase::ConsumeGlobalBonus(type);
        EXPECT_EQ(GlobalBonusDatabase::GetGlobalBonus(type), GetParam().after);
        EXPECT_TRUE(hl::Store().HasKey(key));
    }
}

// 0 stays 0 and a missing count stays -1, so spending never goes below what was there. In the last
// case the -1 itself gets stored, which is why the key exists afterwards.
INSTANTIATE_TEST_SUITE_P(Counts, ConsumeGlobalBonus,
                         testing::Values(ConsumeCase{3, 2}, ConsumeCase{1, 0}, ConsumeCase{0, 0}, ConsumeCase{-1, -1}));

}  // namespace
