/*
 * Keeps one replaceable clock for the process and converts local times to and from a fixed
 * 19-character text. The system clock and the parser both build their values through
 * MakeLocalDateTime(), and the parser formats its result again to confirm what it read.
 */
#include "engine/platform/Clock.h"

#include <cstdio>
#include <ctime>

namespace hl {

namespace {

class SystemClock final : public Clock {
public:
    LocalDateTime Now() const override {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        // std::tm counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
        return MakeLocalDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                                 local.tm_sec);
    }
};

std::unique_ptr<Clock>& CurrentClock() {
    // Built on first use; returning a reference to the pointer lets SetDeviceClock() swap the
    // clock.
    static std::unique_ptr<Clock> clock = std::make_unique<SystemClock>();
    return clock;
}

}  // namespace

LocalDateTime MakeLocalDateTime(const int year, const int month, const int day, const int hour, const int minute,
                                const int second) {
    using namespace std::chrono;
    const local_days date{year_month_day{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                         std::chrono::day{static_cast<unsigned>(day)}}};
    // Plain addition carries over: hour 25 on 1 January gives 01:00 on 2 January.
    return date + hours{hour} + minutes{minute} + seconds{second};
}

std::string FormatLocalDateTime(const LocalDateTime time) {
    using namespace std::chrono;
    const local_days date = floor<days>(time);
    const year_month_day ymd{date};
    const hh_mm_ss<seconds> clock{time - date};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return text;
}

std::optional<LocalDateTime> ParseLocalDateTime(const std::string& text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    char end = 0;
    // The trailing %c matches only if text is left after the seconds: "2024-1-02T03:04:05x" has 19
    // characters but yields 7 values, not 6.
    if (text.size() != 19 || std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &year, &month, &day, &hour, &minute,
                                         &second, &end) != 6) {
        return std::nullopt;
    }
    // The month must be in range before the calendar conversion, which gives no specified date for
    // month 13.
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 59) {
        return std::nullopt;
    }
    // 30 February 2024 becomes 1 March here, so its text no longer matches the input.
    const LocalDateTime time = MakeLocalDateTime(year, month, day, hour, minute, second);
    // Rejects days past the end of their month, signs and spaces.
    if (FormatLocalDateTime(time) != text) {
        return std::nullopt;
    }
    return time;
}

Clock& DeviceClock() { return *CurrentClock(); }

void SetDeviceClock(std::unique_ptr<Clock> clock) {
    // The previous clock is destroyed here, so a reference from DeviceClock() must not be kept
    // across this call.
    CurrentClock() = clock ? std::move(clock) : std::make_unique<SystemClock>();
}

}  // namespace hl
