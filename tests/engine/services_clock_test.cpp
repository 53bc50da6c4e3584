/*
 * Checks that local times are formatted, shifted and parsed as plain calendar values, and that the
 * process-wide device clock can be replaced and restored. Expected values are fixed strings, apart
 * from the one comparison with the system's own local time.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <memory>

#include "engine/platform/Clock.h"
#include "engine/platform/ClockFake.h"

using namespace std::chrono_literals;

TEST(ServicesClock, FormatsWallClockTimeAfterAddingDays) {
    struct Case {
        hl::LocalDateTime start;
        std::chrono::hours added;
        const char* expected;
    };
    // The additions cross a year end, a leap day, a common February and a month end: 30 days from
    // 15 January are 16 to the 31st and 14 more, giving 14 February.
    const Case cases[] = {
        {hl::MakeLocalDateTime(2025, 3, 9, 7, 5, 3), 0h, "2025-03-09T07:05:03"},
        {hl::MakeLocalDateTime(2024, 12, 31, 23, 30, 0), 24h, "2025-01-01T23:30:00"},
        {hl::MakeLocalDateTime(2024, 2, 28, 12, 0, 59), 24h, "2024-02-29T12:00:59"},
        {hl::MakeLocalDateTime(2025, 2, 28, 0, 0, 0), 24h, "2025-03-01T00:00:00"},
        {hl::MakeLocalDateTime(2025, 1, 15, 9, 0, 0), 30 * 24h, "2025-02-14T09:00:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(hl::FormatLocalDateTime(c.start + c.added), c.expected);
    }
}

TEST(ServicesClock, DeviceClockIsTheLocalSystemTimeUnlessReplaced) {
    const hl::LocalDateTime fake = hl::MakeLocalDateTime(2030, 6, 1, 8, 0, 0);
    hl::SetDeviceClock(std::make_unique<hl::FakeClock>(fake));
    EXPECT_EQ(hl::DeviceClock().Now(), fake);

    // Null brings back the system clock, and leaves no fake behind for later tests.
    hl::SetDeviceClock(nullptr);
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const hl::LocalDateTime expected = hl::MakeLocalDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                                             local.tm_hour, local.tm_min, local.tm_sec);
    const auto difference = hl::DeviceClock().Now() - expected;
    // The two clocks are read one after the other and `expected` has whole seconds, so they cannot
    // be required to be equal.
    EXPECT_LE(std::chrono::abs(difference), 2s);
}

TEST(ServicesClock, ParsesOnlyTheFormatItWrites) {
    EXPECT_EQ(hl::ParseLocalDateTime("2024-02-29T23:59:58"), hl::MakeLocalDateTime(2024, 2, 29, 23, 59, 58));
    // Several entries have the right length and fail on one detail; "+025" would pass a number
    // parser that accepts a sign.
    const char* const bad[] = {
        "",
        "2025-02-29T10:00:00",
        "2025-13-01T10:00:00",
        "2025-01-01T24:00:00",
        "2025-01-01 10:00:00",
        "2025-01-01T10:00:00Z",
        "2025-1-01T10:00:00",
        "+025-01-01T10:00:00",
    };
    for (const char* const text : bad) {
        EXPECT_FALSE(hl::ParseLocalDateTime(text).has_value()) << text;
    }
}
