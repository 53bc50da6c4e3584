#include "Storage/PreferenceService.h"

#include <charconv>
#include <cmath>
#include <ctime>
#include <limits>
#include <stdexcept>

namespace Morvanet::Storage {

namespace {

const char* const kDateTimeFormat = "%x %X";

}  // namespace

void PreferenceService::DeleteAll() { hl::Store().DeleteAll(); }

float PreferenceService::ToSingle(const double value) {
    constexpr double largest = std::numeric_limits<float>::max();
    // Past the largest float by half a step or more, the nearest float is infinity.
    constexpr double roundsToInfinity = largest + 0x1p103;
    if (std::isnan(value) || std::fabs(value) <= largest) {
        return static_cast<float>(value);
    }
    const float beyond = std::fabs(value) < roundsToInfinity ? std::numeric_limits<float>::max()
                                                              : std::numeric_limits<float>::infinity();
    return value < 0 ? -beyond : beyond;
}

std::string PreferenceService::FormatInt64(const std::int64_t value) { return std::to_string(value); }

std::int64_t PreferenceService::ParseInt64(const std::string& text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error == std::errc::result_out_of_range) {
        throw std::out_of_range("out of the 64-bit range: \"" + text + "\"");
    }
    if (error != std::errc() || stop != end) {
        throw std::invalid_argument("not a 64-bit integer: \"" + text + "\"");
    }
    return value;
}

std::string PreferenceService::FormatDateTime(const std::chrono::local_seconds time) {
    using namespace std::chrono;
    const local_days day = floor<days>(time);
    const year_month_day date(day);
    const hh_mm_ss<seconds> clock(time - day);
    std::tm fields{};
    fields.tm_year = static_cast<int>(date.year()) - 1900;
    fields.tm_mon = static_cast<int>(static_cast<unsigned>(date.month())) - 1;
    fields.tm_mday = static_cast<int>(static_cast<unsigned>(date.day()));
    fields.tm_hour = static_cast<int>(clock.hours().count());
    fields.tm_min = static_cast<int>(clock.minutes().count());
    fields.tm_sec = static_cast<int>(clock.seconds().count());
    fields.tm_wday = static_cast<int>(weekday(day).c_encoding());
    fields.tm_yday = static_cast<int>((day - local_days(date.year() / January / 1)).count());
    fields.tm_isdst = -1;
    char text[128];
    const std::size_t size = std::strftime(text, sizeof text, kDateTimeFormat, &fields);
    return std::string(text, size);
}

std::chrono::local_seconds PreferenceService::ParseDateTime(const std::string& text) {
    using namespace std::chrono;
    std::tm fields{};
    const char* end = strptime(text.c_str(), kDateTimeFormat, &fields);
    if (end == nullptr || *end != '\0') {
        throw std::invalid_argument("not a date and time: \"" + text + "\"");
    }
    const year_month_day date{year(fields.tm_year + 1900), month(static_cast<unsigned>(fields.tm_mon + 1)),
                              day(static_cast<unsigned>(fields.tm_mday))};
    if (!date.ok()) {
        throw std::invalid_argument("not a date and time: \"" + text + "\"");
    }
    return local_days(date) + hours(fields.tm_hour) + minutes(fields.tm_min) + seconds(fields.tm_sec);
}

}  // namespace Morvanet::Storage
