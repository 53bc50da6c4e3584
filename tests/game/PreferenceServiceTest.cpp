/*
 * Pins down how PreferenceService maps each value type onto the key-value store: booleans and
 * small integers as ints, 64-bit integers and date-times as text, and other types as JSON text.
 * Most cases write through the service and inspect the raw entry, or plant a raw entry and read it
 * through the service, so both the format and the conversion are fixed. FreshGame resets the store
 * around each case, which lets cases reuse the same keys.
 */
#include <clocale>
#include <cmath>
#include <limits>

#include "FreshGame.h"
#include "Global/LevelDatabase.h"
#include "Storage/PreferenceService.h"
#include "Storage/StorageService.h"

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

// nlohmann::json finds this pair of functions by argument-dependent lookup, so they must stay in
// the same namespace as Profile.
void to_json(nlohmann::json& json, const Profile& profile) {
    json = nlohmann::json{{"name", profile.name}, {"stars", profile.stars}};
}

// at() throws when a key is missing, so an incomplete record is an error and does not yield a
// half-filled Profile.
void from_json(const nlohmann::json& json, Profile& profile) {
    json.at("name").get_to(profile.name);
    json.at("stars").get_to(profile.stars);
}

// Runs a case under the C library's LC_TIME locale `name`, then restores it.
class TimeLocale {
public:
    // setlocale returns a pointer that a later call may invalidate, so the name is copied into
    // _old before the body switches the locale. The locale belongs to the whole process, hence the
    // restore in the destructor.
    explicit TimeLocale(const char* name) : _old(std::setlocale(LC_TIME, nullptr)) { std::setlocale(LC_TIME, name); }
    ~TimeLocale() { std::setlocale(LC_TIME, _old.c_str()); }

private:
    std::string _old;
};

// Reading a missing key returns the default and must not create an entry. The fallback of -1 in
// GetInt tells a stored 0 from a missing key.
TEST_F(Preferences, BooleansAreIntegersAndAnyNonZeroIsTrue) {
    EXPECT_TRUE(PreferenceService::Get<bool>("SOUND_KEY", true));
    EXPECT_FALSE(hl::Store().HasKey("SOUND_KEY"));
    PreferenceService::Set<bool>("SOUND_KEY", false);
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
    // 70000 does not fit in 16 bits and reads back as 70000 - 65536 = 4464; no exception or
    // default takes its place.
    hl::Store().SetInt("short", 70000);  // another writer; 16 bits wrap
    EXPECT_EQ(PreferenceService::Get<std::int16_t>("short", 0), static_cast<std::int16_t>(70000 - 65536));
}

// A double given to the service and the value expected back after rounding to float.
struct DoubleCase {
    double stored;
    double readBack;
};

class DoubleRow : public FreshGame, public testing::WithParamInterface<DoubleCase> {};

// The default is narrowed as well: asking for a missing key with default 0.1 gives
// 0.10000000149011612. EXPECT_EQ compares exactly, so no tolerance hides the rounding.
TEST_P(DoubleRow, IsKeptAtSinglePrecision) {
    PreferenceService::Set<double>("value", GetParam().stored);
    EXPECT_EQ(PreferenceService::Get<double>("value", 0), GetParam().readBack);
    EXPECT_EQ(PreferenceService::Get<double>("missing", GetParam().stored), GetParam().readBack);
}

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kLargestFloat = std::numeric_limits<float>::max();

// 1e300 is beyond float's range and becomes infinity with its sign kept. A relative excess of 1e-9
// is below half a step at the largest float (about 3e-8), so it rounds back down, and -2.5 is
// exact in both types.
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

// 9007199254740993 is 2^53 + 1, which a double cannot hold, so any detour through floating point
// would change the last digit.
TEST_F(Preferences, Int64IsDecimalText) {
    PreferenceService::Set<std::int64_t>("big", -9007199254740993);
    EXPECT_EQ(hl::Store().GetString("big", ""), "-9007199254740993");
    EXPECT_EQ(PreferenceService::Get<std::int64_t>("big", 0), -9007199254740993);
    EXPECT_EQ(PreferenceService::Get<std::int64_t>("missing", std::numeric_limits<std::int64_t>::min()),
              std::numeric_limits<std::int64_t>::min());
    EXPECT_FALSE(hl::Store().HasKey("missing"));
}

TEST_F(Preferences, TextThatDoesNotParseIsThrownAndTheEntryKept) {
    // In turn: empty, trailing letters, digit grouping, a leading space, and a number above the
    // 64-bit maximum of about 9.2e18. An empty entry that exists is an error here and does not
    // fall back to the default.
    const char* const badInt64[] = {"", "12a", "1,000", " 5", "99999999999999999999"};
    for (const char* text : badInt64) {
        hl::Store().SetString("big", text);
        EXPECT_ANY_THROW(PreferenceService::Get<std::int64_t>("big", 0)) << '"' << text << '"';
        // The failed read must leave the raw text alone; the fallback "?" would show up if the
        // entry had been removed.
        EXPECT_EQ(hl::Store().GetString("big", "?"), text);
    }
    hl::Store().SetString("when", "yesterday");
    EXPECT_THROW(PreferenceService::Get<std::chrono::local_seconds>("when", {}), std::invalid_argument);
    hl::Store().SetString("profile", "{not json");
    EXPECT_THROW(PreferenceService::Get<Profile>("profile", {}), nlohmann::json::exception);
    EXPECT_EQ(hl::Store().GetString("profile", ""), "{not json");
}

// The text has whole seconds, so 750 ms are lost on the way through the store. The locale is fixed
// to "C" because the stored text follows LC_TIME, which here gives month/day/two-digit year.
TEST_F(Preferences, DateTimeComesBackWithoutItsFraction) {
    using namespace std::chrono;
    const TimeLocale locale("C");
    const auto when = local_days(2024y / March / 14) + 13h + 2min + 3s + 750ms;
    PreferenceService::Set("when", when);
    EXPECT_EQ(hl::Store().GetString("when", ""), "03/14/24 13:02:03");
    EXPECT_EQ(PreferenceService::Get<local_time<milliseconds>>("when", {}), when - 750ms);
    EXPECT_EQ(PreferenceService::Get<local_seconds>("missing", floor<seconds>(when)), floor<seconds>(when));
}

TEST_F(Preferences, DateTimeTextMustHaveTheLocalesForm) {
    using namespace std::chrono;
    const auto when = local_days(2031y / December / 1) + 8h + 9min + 10s;
    {
        const TimeLocale locale("C");
        PreferenceService::Set("when", when);
    }
    // Replaces the entry just written with an ISO-style text, which the reader rejects although it
    // names the same moment.
    hl::Store().SetString("when", "2031-12-01 08:09:10");
    EXPECT_THROW(PreferenceService::Get<local_seconds>("when", {}), std::invalid_argument)
        << "a text of another form does not parse";
    // The same moment in the form of the "C" locale parses, and the two-digit year 31 is read as
    // 2031.
    hl::Store().SetString("when", "12/01/31 08:09:10");
    const TimeLocale locale("C");
    EXPECT_EQ(PreferenceService::Get<local_seconds>("when", {}), when);
}

TEST_F(Preferences, OtherTypesGoThroughJson) {
    PreferenceService::Set("profile", Profile{"Ada", 3});
    // nlohmann::json keeps object keys sorted and dumps without spaces, so the exact text can be
    // compared.
    EXPECT_EQ(hl::Store().GetString("profile", ""), R"({"name":"Ada","stars":3})");
    EXPECT_EQ(PreferenceService::Get<Profile>("profile", {}), (Profile{"Ada", 3}));

    PreferenceService::Set("list", std::vector<int>{1, 2, 3});
    EXPECT_EQ(hl::Store().GetString("list", ""), "[1,2,3]");
    EXPECT_EQ(PreferenceService::Get<std::vector<int>>("list", {}), (std::vector<int>{1, 2, 3}));
}

// Unlike the other rows, a missing key ignores the caller's default: a pointer comes back null and
// Profile{"given", 9} is replaced by an empty Profile.
TEST_F(Preferences, JsonRowHasNoValueForEmptyTextWhateverTheDefault) {
    EXPECT_EQ(PreferenceService::Get<std::shared_ptr<Profile>>("missing", std::make_shared<Profile>()), nullptr);
    EXPECT_EQ(PreferenceService::Get<Profile>("missing", Profile{"given", 9}), Profile{}) << "held by value: empty";
    EXPECT_FALSE(hl::Store().HasKey("missing"));

    PreferenceService::Set("profile", std::shared_ptr<Profile>());
    // Setting a null pointer keeps the key with an empty text; the fallback "?" would appear if
    // the key were absent.
    EXPECT_EQ(hl::Store().GetString("profile", "?"), "");
    EXPECT_EQ(PreferenceService::Get<std::shared_ptr<Profile>>("profile", nullptr), nullptr);

    PreferenceService::Set("profile", std::make_shared<Profile>(Profile{"Bo", 1}));
    const auto read = PreferenceService::Get<std::shared_ptr<Profile>>("profile", nullptr);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(*read, (Profile{"Bo", 1}));
}

// Entries come from the level database, the service and a direct store write, and all three go.
// Readers then see their defaults again: level 1 and sound on.
TEST_F(Preferences, DeleteAllClearsEveryWritersEntries) {
    LevelDatabase::SetCurrentLevel(12);
    PreferenceService::Set<bool>("SOUND_KEY", false);
    hl::Store().SetInt("FirtOpenKey", 0);
    PreferenceService::DeleteAll();
    EXPECT_TRUE(hl::Store().Entries().empty());
    EXPECT_EQ(LevelDatabase::GetCurrentLevel(), 1);
    EXPECT_TRUE(PreferenceService::Get<bool>("SOUND_KEY", true));
}

// StorageService::Get takes no key and returns the empty value of its type, and Set takes no
// value. The one entry planted first would reveal a write as well as a deletion.
TEST_F(Preferences, StorageServiceTouchesNoStore) {
    hl::Store().SetInt("key", 5);
    EXPECT_EQ(StorageService::Get<int>(), 0);
    EXPECT_EQ(StorageService::Get<std::string>(), "");
    EXPECT_EQ(StorageService::Get<std::shared_ptr<Profile>>(), nullptr);
    StorageService::Set<int>();
    EXPECT_EQ(hl::Store().Entries().size(), 1u);
}

}  // namespace
