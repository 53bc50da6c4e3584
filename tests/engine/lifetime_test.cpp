/*
 * Checks that a default-made watch counts as alive, while one from a flag expires at Kill and
 * stays expired.
 */
#include <gtest/gtest.h>

#include "engine/core/Lifetime.h"

TEST(Lifetime, WatchExpiresWithItsFlag) {
    hl::LifeWatch orphan;
    EXPECT_TRUE(orphan.IsAlive());
    hl::LifeWatch watch;
    {
        hl::LifeFlag flag;
        watch = flag.Watch();
        EXPECT_TRUE(watch.IsAlive());
        flag.Kill();
        EXPECT_FALSE(watch.IsAlive());
    }
    EXPECT_FALSE(watch.IsAlive());
}
