/*
 * Runs one set of expectations against the in-memory and the SQLite key-value store, through their
 * common interface. The fixture builds the backend named by the test parameter before each test,
 * so a case cannot see what an earlier one stored. The cases cover defaults, extreme values, exact
 * keys, changes of kind, deletion and listing order. A last test, outside the fixture, covers
 * replacing the process-wide store.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <sstream>

#include "engine/backend/platform/SaveDatabase.h"
#include "engine/backend/platform/SqliteKeyValueStore.h"
#include "engine/platform/MemoryKeyValueStore.h"
#include "platform_temp_folder.h"

namespace {

using Kind = hl::KeyValueEntry::Kind;

// Both backends must behave alike; each case runs on both.
class KeyValueStoreTest : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        if (std::string(GetParam()) == "memory") {
            _store = std::make_unique<hl::MemoryKeyValueStore>();
        } else {
            std::ostringstream log;
            _store = std::make_unique<hl::SqliteKeyValueStore>(hl::OpenSaveDatabase(_folder.Path(), log));
            // A fatal failure in SetUp keeps the test body from running, so a database that logged
            // something while opening stops the case here.
            ASSERT_EQ(log.str(), "");
        }
    }

    hl::KeyValueStore& Store() { return *_store; }

private:
    // Declared before _store, so it is destroyed after it: the SQLite store is gone before its
    // folder object is.
    TempFolder _folder;
    std::unique_ptr<hl::KeyValueStore> _store;
};

TEST_P(KeyValueStoreTest, MissingKeyGivesDefaultAndWritesNothing) {
    EXPECT_EQ(Store().GetInt("CurrentLevelKey", 1), 1);
    EXPECT_EQ(Store().GetFloat("volume", 0.5f), 0.5f);
    EXPECT_EQ(Store().GetString("name", "none"), "none");
    EXPECT_FALSE(Store().HasKey("CurrentLevelKey"));
    // Reading with a default must not insert that default, or the three reads above would show up
    // here as entries.
    EXPECT_TRUE(Store().Entries().empty());
}

TEST_P(KeyValueStoreTest, KeepsEachKindAndItsExtremes) {
    Store().SetInt("min", std::numeric_limits<std::int32_t>::min());
    Store().SetInt("max", std::numeric_limits<std::int32_t>::max());
    Store().SetFloat("tenth", 0.1f);
    Store().SetFloat("inf", -std::numeric_limits<float>::infinity());
    // SQLite turns a NaN bound as a REAL into NULL, so this value would not survive being stored
    // that plainly.
    Store().SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    Store().SetString("text", std::string("tab\tline\nquote'\"; DROP TABLE key_values; --"));
    Store().SetString("empty", "");

    EXPECT_EQ(Store().GetInt("min", 0), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(Store().GetInt("max", 0), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(Store().GetFloat("tenth", 0), 0.1f);
    EXPECT_EQ(Store().GetFloat("inf", 0), -std::numeric_limits<float>::infinity());
    // NaN compares unequal even to itself, so EXPECT_EQ could not check this.
    EXPECT_TRUE(std::isnan(Store().GetFloat("nan", 0)));
    EXPECT_EQ(Store().GetString("text", ""), "tab\tline\nquote'\"; DROP TABLE key_values; --");
    EXPECT_EQ(Store().GetString("empty", "default"), "");
    EXPECT_TRUE(Store().HasKey("empty"));
}

TEST_P(KeyValueStoreTest, KeysAreExactlyAsSpelled) {
    Store().SetInt("FirtOpenKey", 0);
    Store().SetInt("globalBonusKey1", 3);
    EXPECT_FALSE(Store().HasKey("FirstOpenKey"));
    EXPECT_FALSE(Store().HasKey("firtopenkey"));
    EXPECT_FALSE(Store().HasKey("GlobalBonusKey1"));
    EXPECT_FALSE(Store().HasKey("globalBonusKey1 "));
    EXPECT_EQ(Store().GetInt("globalBonusKey1", -1), 3);
    Store().SetString("clé ünïcode", "ok");
    EXPECT_EQ(Store().GetString("clé ünïcode", ""), "ok");
}

// A key holds one value of one kind. Reading it as another kind gives the caller's default without
// conversion: the int 7 reads as 2.5 through GetFloat, not as 7.0.
TEST_P(KeyValueStoreTest, WriteReplacesKindAndOtherKindReadsDefault) {
    Store().SetInt("key", 7);
    EXPECT_EQ(Store().GetString("key", "fallback"), "fallback");
    EXPECT_EQ(Store().GetFloat("key", 2.5f), 2.5f);
    Store().SetString("key", "seven");
    EXPECT_EQ(Store().GetInt("key", -1), -1);
    EXPECT_EQ(Store().GetString("key", ""), "seven");
    // The string took the int's place; a backend that kept each kind apart would list two entries.
    ASSERT_EQ(Store().Entries().size(), 1u);
    EXPECT_EQ(Store().Entries()[0].kind, Kind::STRING);
}

TEST_P(KeyValueStoreTest, DeleteKeyAndDeleteAll) {
    Store().SetInt("a", 1);
    Store().SetInt("b", 2);
    Store().DeleteKey("a");
    // Deleting a key that was never stored is no error and leaves "b" alone.
    Store().DeleteKey("never stored");
    EXPECT_FALSE(Store().HasKey("a"));
    EXPECT_EQ(Store().GetInt("b", 0), 2);
    Store().DeleteAll();
    EXPECT_TRUE(Store().Entries().empty());
    EXPECT_EQ(Store().GetInt("b", 0), 0);
}

TEST_P(KeyValueStoreTest, EntriesAreSortedByKeyBytes) {
    Store().SetString("b", "x");
    Store().SetInt("B", 2);
    Store().SetFloat("a", 1.5f);
    Store().SetInt("\xc3\xa9", 9);  // é sorts after every ASCII key
    Store().SetInt("A", 1);

    const std::vector<hl::KeyValueEntry> entries = Store().Entries();
    ASSERT_EQ(entries.size(), 5u);
    // In bytes: 0x41, 0x42, 0x61, 0x62, then 0xC3. The comparison has to be unsigned, since 0xC3
    // as a signed char is negative and would sort first. A case-insensitive order would fail too,
    // by placing "a" beside "A".
    const char* const keys[] = {"A", "B", "a", "b", "\xc3\xa9"};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].key, keys[i]);
    }
    EXPECT_EQ(entries[0].kind, Kind::INT);
    EXPECT_EQ(entries[0].intValue, 1);
    EXPECT_EQ(entries[2].kind, Kind::FLOAT);
    EXPECT_EQ(entries[2].floatValue, 1.5f);
    EXPECT_EQ(entries[3].kind, Kind::STRING);
    EXPECT_EQ(entries[3].stringValue, "x");
}

INSTANTIATE_TEST_SUITE_P(Backends, KeyValueStoreTest, testing::Values("memory", "sqlite"));

TEST(ProcessStore, DefaultsToMemoryAndNullRestoresAFreshOne) {
    // The store is global to the process, so this drops whatever ran before and starts the test
    // from an empty one.
    hl::SetStore(nullptr);
    hl::Store().SetInt("key", 1);
    EXPECT_EQ(hl::Store().GetInt("key", 0), 1);

    auto replacement = std::make_unique<hl::MemoryKeyValueStore>();
    replacement->SetInt("key", 2);
    hl::SetStore(std::move(replacement));
    EXPECT_EQ(hl::Store().GetInt("key", 0), 2);

    // The replacement held "key" = 2; its absence afterwards shows that null installs a new store
    // and does not bring back the first one, which held 1.
    hl::SetStore(nullptr);
    EXPECT_FALSE(hl::Store().HasKey("key"));
}

}  // namespace
