/*
 * Checks how the preference service turns typed values into store entries and back. Tests often
 * write through one side and read through the other, the service or the raw store, so that the
 * stored form itself is pinned down: numbers for bool and small integers, text for 64-bit integers
 * and dates, JSON for types without a form of their own. Others cover missing entries, text that
 * does not parse and clearing the store.
 */
#include <clocale>
#include <cmath>
#include <limits>

#include "Global/LevelDatabase.h"
#include "Storage/PreferenceService.h"
#include "Storage/StorageService.h"
#include "engine/platform/KeyValueStore.h"
#include "game_fresh.h"

using namespace huelink;

namespace {

using Morvanet::Storage::PreferenceService;
using Morvanet::Storage::StorageService;
using Preferences = FreshGame;

// A record of the JSON row.
struct Profile {
    std::string name;
    int stars = 0;
    bool operator==(const Profile&) const = default;
};

// The JSON library finds this and from_json by the type of their argument, so they must stay in
// Profile's namespace.
void to_json(nlohmann::json& json, const Profile& profile) {
    json = nlohmann::json{{"name", profile.name}, {"stars", profile.stars}};
}

void from_json(const nlohmann::json& json, Profile& profile) {
    // at() throws when a key is missing, so an incomplete record does not pass for a whole one.
    json.at("name").get_to(profile.name);
    json.at("stars").get_to(profile.stars);
}

// Runs a case under the C library's LC_TIME locale `name`, then restores it.
class TimeLocale {
public:
    // A null name asks for the current locale without changing it. The answer is copied into a
    // string because the library may overwrite its buffer at the next call.
    explicit TimeLocale(const char* name) : _old(std::setlocale(LC_TIME, nullptr)) { std::setlocale(LC_TIME, name); }
    ~TimeLocale() { std::setlocale(LC_TIME, _old.c_str()); }

private:
    std::string _old;
};

TEST_F(Preferences, BooleansAreIntegersAndAnyNonZeroIsTrue) {
    EXPECT_TRUE(PreferenceService::Get<bool>("SOUND_KEY", true));
    EXPECT_FALSE(hl::Store().HasKey("SOUND_KEY"));
    PreferenceService::Set<bool>("SOUND_KEY", false);
    // The fallback -1 tells a stored 0 from a missing entry.
    EXPECT_EQ(hl::Store().GetInt("SOUND_KEY", -1), 0);
    EXPECT_FALSE(PreferenceService::Get<bool>("SOUND_KEY", true));
    hl::Store().SetInt("SOUND_KEY", 2);
    EXPECT_TRUE(PreferenceService::Get<bool>("SOUND_KEY", false));
    hl::Store().SetInt("SOUND_KEY", -1);
    EXPECT_TRUE(PreferenceService::Get<bool>("SOUND_KEY", false));
}

TEST_F(Preferences, IntegerRows) {
    PreferenceService::Set<std::int32_t>("int", -123456789);
    EXPECT_EQ(PreferenceService::Get<std::int32_t>("int", 0), -123456789);
    PreferenceService::Set<std::int16_t>("short", 7);
    EXPECT_EQ(hl::Store().GetInt("short", 0), 7);
    EXPECT_EQ(PreferenceService::Get<std::int16_t>("short", 0), 7);
    EXPECT_EQ(PreferenceService::Get<std::int16_t>("missing", -3), -3);
    hl::Store().SetInt("short", 70000);  // another writer; 16 bits wrap
    EXPECT_EQ(PreferenceService::Get<std::int16_t>("short", 0), static_cast<std::int16_t>(70000 - 65536));
}

struct DoubleCase {
    double stored;
    double readBack;
};

class DoubleRow : public FreshGame, public testing::WithParamInterface<DoubleCase> {};

TEST_P(DoubleRow, IsKeptAtSinglePrecision) {
    PreferenceService::Set<double>("value", GetParam().stored);
    EXPECT_EQ(PreferenceService::Get<double>("value", 0), GetParam().readBack);
    // The default goes through the same narrowing: with 0.1 given, a missing entry yields
    // 0.10000000149011612 and not 0.1.
    EXPECT_EQ(PreferenceService::Get<double>("missing", GetParam().stored), GetParam().readBack);
}

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kLargestFloat = std::numeric_limits<float>::max();

// 0.1 picks up the nearest float's error, and 1e300 lies far beyond the float range and becomes
// infinity. The excess of 1e-9 is well under half the gap between floats at that size, about 3e-8
// of the value, so it rounds back.
INSTANTIATE_TEST_SUITE_P(
    Values, DoubleRow,
    testing::Values(DoubleCase{0.1, 0.10000000149011612}, DoubleCase{1e300, kInfinity}, DoubleCase{-1e300, -kInfinity},
                    DoubleCase{kLargestFloat * (1 + 1e-9), kLargestFloat},  // still rounds to the largest float
                    DoubleCase{-2.5, -2.5}, DoubleCase{kInfinity, kInfinity}));

TEST_F(Preferences, FloatsAndStrings) {
    PreferenceService::Set<float>("f", 0.75f);
    EXPECT_EQ(PreferenceService::Get<float>("f", 0), 0.75f);
    EXPECT_EQ(PreferenceService::Get<std::string>("missing", ""), "");
    EXPECT_EQ(PreferenceService::Get<std::string>("missing", "given"), "given");
    PreferenceService::Set<std::string>("s", "hello");
    EXPECT_EQ(hl::Store().GetString("s", ""), "hello");
}

TEST_F(Preferences, Int64IsDecimalText) {
    // This is -(2^53 + 1), which a double cannot hold, so a detour through floating point would
    // show as a changed last digit.
    PreferenceService::Set<std::int64_t>("big", -9007199254740993);
    EXPECT_EQ(hl::Store().GetString("big", ""), "-9007199254740993");
    EXPECT_EQ(PreferenceService::Get<std::int64_t>("big", 0), -9007199254740993);
    EXPECT_EQ(PreferenceService::Get<std::int64_t>("missing", std::numeric_limits<std::int64_t>::min()),
              std::numeric_limits<std::int64_t>::min());
    EXPECT_FALSE(hl::Store().HasKey("missing"));
}

TEST_F(Preferences, TextThatDoesNotParseIsThrownAndTheEntryKept) {
    // The last one has the right form but exceeds 9223372036854775807, the largest signed 64-bit
    // value; the others are empty, trail off into letters, group digits or start with a space.
    const char* const badInt64[] = {"", "12a", "1,000", " 5", "99999999999999999999"};
    for (const char* text : badInt64) {
        hl::Store().SetString("big", text);
        EXPECT_ANY_THROW(PreferenceService::Get<std::int64_t>("big", 0)) << '"' << text << '"';
        // The fallback ? would appear if the failed read had removed the entry.
        EXPECT_EQ(hl::Store().GetString("big", "?"), text);
    }
    hl::Store().SetString("when", "yesterday");
    EXPECT_THROW(PreferenceService::Get<std::chrono::local_seconds>("when", {}), std::invalid_argument);
    hl::Store().SetString("profile", "{not json");
    EXPECT_THROW(PreferenceService::Get<Profile>("profile", {}), nlohmann::json::exception);
    EXPECT_EQ(hl::Store().GetString("profile", ""), "{not json");
}

// A date is written with its four-digit year, whatever the locale, and
// comes back whole: no century is lost, only the fraction of a second.
TEST_F(Preferences, DateTimeRoundTripsWithItsCentury) {
    using namespace std::chrono;
    struct Case {
        local_time<milliseconds> when;
        const char* text;
    };
    // The 1899 row lies before 1970, so its count is negative: cutting towards zero would round
    // 23:59:59.999 up to 1900, whereas flooring keeps 23:59:59. The years 1, 12345 and -44 show
    // that the year is padded to four digits, grows beyond them when needed and carries its sign.
    const Case cases[] = {
        {local_days(1950y / June / 15) + 12h, "1950-06-15 12:00:00"},
        {local_days(2049y / December / 31) + 23h + 59min + 59s, "2049-12-31 23:59:59"},
        {local_days(2050y / January / 1) + 0s, "2050-01-01 00:00:00"},
        {local_days(2100y / February / 28) + 6h + 30min, "2100-02-28 06:30:00"},
        {local_days(2000y / February / 29) + 0s, "2000-02-29 00:00:00"},
        {local_days(1899y / December / 31) + 23h + 59min + 59s + 999ms, "1899-12-31 23:59:59"},
        {local_days(2024y / March / 14) + 13h + 2min + 3s + 750ms, "2024-03-14 13:02:03"},
        {local_days(1y / January / 1) + 0s, "0001-01-01 00:00:00"},
        {local_days(12345y / May / 6) + 7h, "12345-05-06 07:00:00"},
        {local_days(-44y / March / 15) + 0s, "-0044-03-15 00:00:00"},
    };
    for (const char* name : {"C", "C.UTF-8"}) {
        const TimeLocale locale(name);
        for (const Case& c : cases) {
            PreferenceService::Set("when", c.when);
            EXPECT_EQ(hl::Store().GetString("when", ""), c.text) << name;
            EXPECT_EQ(PreferenceService::Get<local_time<milliseconds>>("when", {}), floor<seconds>(c.when))
                << name << " " << c.text;
            EXPECT_EQ(PreferenceService::Get<local_seconds>("missing", floor<seconds>(c.when)), floor<seconds>(c.when))
                << name << " " << c.text;
        }
    }
    EXPECT_FALSE(hl::Store().HasKey("missing"));
}

// Texts in the locale's form, as older builds wrote them, still read under
// that locale (the C locale's two-digit years as strptime takes them).
TEST_F(Preferences, DateTimeOfTheOlderFormStillReads) {
    using namespace std::chrono;
    const TimeLocale locale("C");
    // Month, day and two-digit year, where 24 means 2024 and 99 means 1999.
    hl::Store().SetString("when", "03/14/24 13:02:03");
    EXPECT_EQ(PreferenceService::Get<local_seconds>("when", {}), local_days(2024y / March / 14) + 13h + 2min + 3s);
    hl::Store().SetString("when", "12/01/99 00:00:00");
    EXPECT_EQ(PreferenceService::Get<local_seconds>("when", {}), local_days(1999y / December / 1) + 0s);
    EXPECT_EQ(hl::Store().GetString("when", ""), "12/01/99 00:00:00") << "a read never writes";
}

TEST_F(Preferences, DateTimeTextThatIsNoDateIsRefused) {
    using namespace std::chrono;
    const TimeLocale locale("C");
    // Besides impossible dates and times such as 30 February or 24:00:00, the form itself is
    // strict: a trailing space, a T between date and time, a two-digit year and a one-digit day
    // are refused. The last text fails in the older form too, with month 13.
    for (const char* text : {"", "2031-13-01 08:09:10", "2031-02-30 08:09:10", "2031-12-01 24:00:00",
                             "2031-12-01 08:60:00", "2031-12-01 08:09:10 ", "2031-12-01T08:09:10", "31-12-01 08:09:10",
                             "2031-12-1 08:09:10", "13/01/31 08:09:10"}) {
        hl::Store().SetString("when", text);
        EXPECT_THROW(PreferenceService::Get<local_seconds>("when", {}), std::invalid_argument) << '"' << text << '"';
    }
}

TEST_F(Preferences, OtherTypesGoThroughJson) {
    PreferenceService::Set("profile", Profile{"Ada", 3});
    EXPECT_EQ(hl::Store().GetString("profile", ""), R"({"name":"Ada","stars":3})");
    EXPECT_EQ(PreferenceService::Get<Profile>("profile", {}), (Profile{"Ada", 3}));

    PreferenceService::Set("list", std::vector<int>{1, 2, 3});
    EXPECT_EQ(hl::Store().GetString("list", ""), "[1,2,3]");
    EXPECT_EQ(PreferenceService::Get<std::vector<int>>("list", {}), (std::vector<int>{1, 2, 3}));
}

TEST_F(Preferences, JsonRowHasNoValueForEmptyTextWhateverTheDefault) {
    // Here the given default is ignored: a missing entry counts as empty text, and that reads as
    // null for a pointer and as a default-built Profile for a value.
    EXPECT_EQ(PreferenceService::Get<std::shared_ptr<Profile>>("missing", std::make_shared<Profile>()), nullptr);
    EXPECT_EQ(PreferenceService::Get<Profile>("missing", Profile{"given", 9}), Profile{}) << "held by value: empty";
    EXPECT_FALSE(hl::Store().HasKey("missing"));

    // A null pointer is stored as empty text, not as the JSON word null; the fallback ? proves
    // that the entry exists.
    PreferenceService::Set("profile", std::shared_ptr<Profile>());
    EXPECT_EQ(hl::Store().GetString("profile", "?"), "");
    EXPECT_EQ(PreferenceService::Get<std::shared_ptr<Profile>>("profile", nullptr), nullptr);

    PreferenceService::Set("profile", std::make_shared<Profile>(Profile{"Bo", 1}));
    const auto read = PreferenceService::Get<std::shared_ptr<Profile>>("profile", nullptr);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(*read, (Profile{"Bo", 1}));
}

TEST_F(Preferences, DeleteAllClearsEveryWritersEntries) {
    LevelDatabase::SetCurrentLevel(12);
    PreferenceService::Set<bool>("SOUND_KEY", false);
    // Written straight to the store, to show that clearing is not limited to keys the preference
    // service wrote.
    hl::Store().SetInt("FirtOpenKey", 0);
    PreferenceService::DeleteAll();
    EXPECT_TRUE(hl::Store().Entries().empty());
    EXPECT_EQ(LevelDatabase::GetCurrentLevel(), 1);
    EXPECT_TRUE(PreferenceService::Get<bool>("SOUND_KEY", true));
}

TEST_F(Preferences, StorageServiceTouchesNoStore) {
    // An entry is planted so that a read from the store could be noticed: Get still gives each
    // type's empty value, and the count of 1 shows that Set added nothing.
    hl::Store().SetInt("key", 5);
    EXPECT_EQ(StorageService::Get<int>(), 0);
    EXPECT_EQ(StorageService::Get<std::string>(), "");
    EXPECT_EQ(StorageService::Get<std::shared_ptr<Profile>>(), nullptr);
    StorageService::Set<int>();
    EXPECT_EQ(hl::Store().Entries().size(), 1u);
}

}  // namespace
