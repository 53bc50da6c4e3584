/*
 * Converts preference values to and from text and narrows doubles to floats. Formatting and
 * parsing are built as pairs, so what FormatInt64 or FormatDateTime writes, the matching parser
 * accepts. The parsers throw on bad text rather than return a default. Dates are tried in the
 * fixed form first and in the locale's form second.
 */
#include "Storage/PreferenceService.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>
#include <stdexcept>

namespace Morvanet::Storage {

namespace {

// The form that older builds wrote: the locale's date (a two-digit year in
// the C locale), a blank, its time.
const char* const kOldDateTimeFormat = "%x %X";

// Reads `count` decimal digits at `at`.
bool ReadDigits(const std::string& text, std::size_t& at, const std::size_t count, int& value) {
    // On failure, at may already have moved past some digits, so a caller has to give up rather
    // than try again from there.
    value = 0;
    for (std::size_t i = 0; i < count; ++i, ++at) {
        if (at >= text.size() || text[at] < '0' || text[at] > '9') {
            return false;
        }
        value = value * 10 + (text[at] - '0');
    }
    return true;
}

bool ReadChar(const std::string& text, std::size_t& at, const char expected) {
    if (at >= text.size() || text[at] != expected) {
        return false;
    }
    ++at;
    return true;
}

// A year of four digits or more, a minus sign before it.
bool ReadYear(const std::string& text, std::size_t& at, int& year) {
    // Takes four to six digits: after the first four, up to two more are read until the '-' before
    // the month. "12024-" gives 12024, and a seventh digit makes the caller's '-' check fail.
    const bool negative = at < text.size() && text[at] == '-';
    at += negative ? 1 : 0;
    if (!ReadDigits(text, at, 4, year)) {
        return false;
    }
    int digit = 0;
    for (int extra = 0; extra < 2 && at < text.size() && text[at] != '-'; ++extra) {
        if (!ReadDigits(text, at, 1, digit)) {
            return false;
        }
        year = year * 10 + digit;
    }
    year = negative ? -year : year;
    return true;
}

// "YYYY-MM-DD hh:mm:ss", the whole text.
bool ParseIsoDateTime(const std::string& text, std::tm& fields) {
    std::size_t at = 0;
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    const bool read = ReadYear(text, at, year) && ReadChar(text, at, '-') && ReadDigits(text, at, 2, month) &&
                      ReadChar(text, at, '-') && ReadDigits(text, at, 2, day) && ReadChar(text, at, ' ') &&
                      ReadDigits(text, at, 2, hour) && ReadChar(text, at, ':') && ReadDigits(text, at, 2, minute) &&
                      ReadChar(text, at, ':') && ReadDigits(text, at, 2, second) && at == text.size();
    // The fields are written only after the whole text matched, so a failed attempt leaves them
    // zeroed for strptime.
    if (!read) {
        return false;
    }
    fields.tm_year = year - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    return true;
}

}  // namespace

void PreferenceService::DeleteAll() { hl::Store().DeleteAll(); }

// Handles the overflow itself because casting a double outside the float range is undefined in
// C++. -1e39 gives minus infinity, while a value just above the largest float gives that float.
float PreferenceService::ToSingle(const double value) {
    constexpr double largest = std::numeric_limits<float>::max();
    // Past the largest float by half a step or more, the nearest float is infinity.
    constexpr double roundsToInfinity = largest + 0x1p103;
    // NaN fails every comparison, so without its own test it would come out as infinity.
    if (std::isnan(value) || std::fabs(value) <= largest) {
        return static_cast<float>(value);
    }
    const float beyond = std::fabs(value) < roundsToInfinity ? std::numeric_limits<float>::max()
                                                             : std::numeric_limits<float>::infinity();
    return value < 0 ? -beyond : beyond;
}

std::string PreferenceService::FormatInt64(const std::int64_t value) { return std::to_string(value); }

// from_chars ignores the locale and accepts neither leading blanks nor a plus sign.
// "9223372036854775808", one past the maximum, throws out_of_range.
std::int64_t PreferenceService::ParseInt64(const std::string& text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error == std::errc::result_out_of_range) {
        throw std::out_of_range("out of the 64-bit range: \"" + text + "\"");
    }
    // An empty text sets error, while "12x" parses 12 but stops before the end; both are rejected.
    if (error != std::errc() || stop != end) {
        throw std::invalid_argument("not a 64-bit integer: \"" + text + "\"");
    }
    return value;
}

std::string PreferenceService::FormatDateTime(const std::chrono::local_seconds time) {
    using namespace std::chrono;
    // floor rounds down for times before 1970 too: -1 s becomes 1969-12-31 with a clock of
    // 23:59:59, where truncation would leave a negative clock.
    const local_days day = floor<days>(time);
    const year_month_day date(day);
    const hh_mm_ss<seconds> clock(time - day);
    const int year = static_cast<int>(date.year());
    char text[64];
    // The sign is printed apart so that the width of four counts digits only: year -5 becomes
    // "-0005", which ReadYear can read, while a plain %04d would give "-005".
    const int size = std::snprintf(
        text, sizeof text, "%s%04d-%02u-%02u %02d:%02d:%02d", year < 0 ? "-" : "", year < 0 ? -year : year,
        static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), static_cast<int>(clock.hours().count()),
        static_cast<int>(clock.minutes().count()), static_cast<int>(clock.seconds().count()));
    return std::string(text, static_cast<std::size_t>(size));
}

std::chrono::local_seconds PreferenceService::ParseDateTime(const std::string& text) {
    using namespace std::chrono;
    std::tm fields{};
    if (!ParseIsoDateTime(text, fields)) {
        // Texts written before the four-digit form: the locale's date and time.
        const char* end = strptime(text.c_str(), kOldDateTimeFormat, &fields);
        // strptime returns the first unread character, so text left over after the time is
        // rejected as well.
        if (end == nullptr || *end != '\0') {
            throw std::invalid_argument("not a date and time: \"" + text + "\"");
        }
    }
    const year_month_day date{year(fields.tm_year + 1900), month(static_cast<unsigned>(fields.tm_mon + 1)),
                              day(static_cast<unsigned>(fields.tm_mday))};
    // date.ok() rejects days such as 30 February. Second 60 is let through as a leap second, and
    // the sum below carries it over: 23:59:60 becomes 00:00:00 of the next day.
    if (!date.ok() || fields.tm_hour > 23 || fields.tm_min > 59 || fields.tm_sec > 60) {
        throw std::invalid_argument("not a date and time: \"" + text + "\"");
    }
    return local_days(date) + hours(fields.tm_hour) + minutes(fields.tm_min) + seconds(fields.tm_sec);
}

}  // namespace Morvanet::Storage
