/*
 * Checks the sound and vibration switches of SoundService against the integers they keep in the
 * store. FreshGame empties the store around each case, so a case starts with neither key present.
 */
#include "FreshGame.h"
#include "Sound/SoundService.h"

namespace {

using Morvanet::Sound::SoundService;
using SoundSwitches = FreshGame;

TEST_F(SoundSwitches, OnByDefaultAndReadingWritesNothing) {
    EXPECT_TRUE(SoundService::GetStateSound());
    EXPECT_TRUE(SoundService::GetStateVibrate());
    EXPECT_TRUE(hl::Store().Entries().empty());
}

// With no entry the switch counts as on, so the first flip stores 0 and the second 1.
TEST_F(SoundSwitches, FlipsStoreZeroThenOne) {
    SoundService::EnableOrDisableSound();
    EXPECT_FALSE(SoundService::GetStateSound());
    EXPECT_EQ(hl::Store().GetInt("SOUND_KEY", -1), 0);
    SoundService::EnableOrDisableSound();
    EXPECT_TRUE(SoundService::GetStateSound());
    EXPECT_EQ(hl::Store().GetInt("SOUND_KEY", -1), 1);

    SoundService::EnableOrDisableVibrate();
    EXPECT_FALSE(SoundService::GetStateVibrate());
    EXPECT_EQ(hl::Store().GetInt("VIBRATE_KEY", -1), 0);
    EXPECT_TRUE(SoundService::GetStateSound()) << "the switches are independent";
}

TEST_F(SoundSwitches, CallbackGetsTheStateReadBackAfterTheWrite) {
    std::vector<bool> seen;
    // The store is checked inside the callback, at the moment it is called, so notifying before
    // writing would fail here.
    const auto record = [&seen](const bool state) {
        seen.push_back(state);
        EXPECT_EQ(hl::Store().GetInt("SOUND_KEY", -1), state ? 1 : 0) << "stored before the call";
    };
    SoundService::EnableOrDisableSound(record);
    SoundService::EnableOrDisableSound(record);
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

// The entries are changed behind the service's back, so a cached state would be caught. A 2 counts
// as on, like any non-zero value in a boolean preference.
TEST_F(SoundSwitches, SeeWritesOfOtherWritersAtOnce) {
    hl::Store().SetInt("SOUND_KEY", 0);
    EXPECT_FALSE(SoundService::GetStateSound());
    hl::Store().SetInt("VIBRATE_KEY", 2);
    EXPECT_TRUE(SoundService::GetStateVibrate());
}

}  // namespace
