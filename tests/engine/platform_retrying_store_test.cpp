/*
 * Checks that a store wrapper keeps refused writes in memory, answers reads from them and delivers
 * them later. Most cases wrap a fake store that throws on demand, and compare what the wrapper
 * reports with what the fake really holds. A hand-moved clock stands in for time, so the
 * one-second retry delay is tested without waiting. The last three tests use a real SQLite file
 * that runs out of pages or is locked by a second connection.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sstream>
#include <stdexcept>

#include "engine/backend/platform/SaveDatabase.h"
#include "engine/backend/platform/SqliteDatabase.h"
#include "engine/backend/platform/SqliteKeyValueStore.h"
#include "engine/platform/MemoryKeyValueStore.h"
#include "engine/platform/RetryingKeyValueStore.h"
#include "platform_temp_folder.h"

namespace {

// A store in memory whose writes fail while `failing` is set, as a full disk does.
class FailingStore final : public hl::KeyValueStore {
public:
    // Holds a reference to the caller's flag, so a test can switch failure on and off after the
    // store has been handed over; the flag must outlive the store.
    explicit FailingStore(bool& failing) : _failing(failing) {}

    // Reads never go through Check(), so tests can look at the stored values while writes are
    // failing.
    std::int32_t GetInt(const std::string& key, std::int32_t value) const override { return _store.GetInt(key, value); }
    // Check() throws before the right side of the comma runs, so a refused write leaves the stored
    // values untouched. The other writing methods work the same way.
    void SetInt(const std::string& key, std::int32_t value) override { Check(), _store.SetInt(key, value); }
    float GetFloat(const std::string& key, float value) const override { return _store.GetFloat(key, value); }
    void SetFloat(const std::string& key, float value) override { Check(), _store.SetFloat(key, value); }
    std::string GetString(const std::string& key, const std::string& value) const override {
        return _store.GetString(key, value);
    }
    void SetString(const std::string& key, const std::string& value) override { Check(), _store.SetString(key, value); }
    bool HasKey(const std::string& key) const override { return _store.HasKey(key); }
    void DeleteKey(const std::string& key) override { Check(), _store.DeleteKey(key); }
    void DeleteAll() override { Check(), _store.DeleteAll(); }
    std::vector<hl::KeyValueEntry> Entries() const override { return _store.Entries(); }

private:
    void Check() const {
        if (_failing) {
            throw std::runtime_error("database or disk is full");
        }
    }

    bool& _failing;
    hl::MemoryKeyValueStore _store;
};

// A steady clock that moves only when told.
struct ManualClock {
    std::chrono::steady_clock::time_point now{std::chrono::hours(1)};

    // The lambda captures this, so it sees later changes to now; the clock must stay in place and
    // outlive the store that reads it.
    hl::RetryingKeyValueStore::SteadyNow Reader() {
        return [this] { return now; };
    }
};

class RetryingStoreTest : public testing::Test {
protected:
    RetryingStoreTest() {
        auto inner = std::make_unique<FailingStore>(failing);
        // The raw pointer is taken before ownership moves into the wrapper. It lets tests look
        // past the wrapper at what really arrived, and stays valid as long as retrying does.
        store = inner.get();
        retrying = std::make_unique<hl::RetryingKeyValueStore>(std::move(inner), log, clock.Reader());
    }

    std::string Listed() const {
        std::string text;
        for (const hl::KeyValueEntry& entry : retrying->Entries()) {
            // Prints the int and the string of an entry whatever its kind, so the string "Ada"
            // under "name" comes out as "name=0Ada", with the unused int as 0.
            text += entry.key + "=" + std::to_string(entry.intValue) + entry.stringValue + " ";
        }
        return text;
    }

    // The flag, the clock and the log are declared before retrying, which uses them, so they are
    // destroyed after it.
    bool failing = false;
    ManualClock clock;
    FailingStore* store = nullptr;
    std::ostringstream log;
    std::unique_ptr<hl::RetryingKeyValueStore> retrying;
};

TEST_F(RetryingStoreTest, RefusedWritesAreKeptReadBackAndWrittenAtTheNextWrite) {
    retrying->SetInt("CurrentLevelKey", 4);
    retrying->SetInt("gone", 1);
    failing = true;
    retrying->SetInt("CurrentLevelKey", 5);
    retrying->SetString("name", "Ada");
    retrying->DeleteKey("gone");

    EXPECT_EQ(retrying->GetInt("CurrentLevelKey", 1), 5);
    EXPECT_EQ(retrying->GetString("name", ""), "Ada");
    EXPECT_EQ(retrying->GetFloat("CurrentLevelKey", -1.0f), -1.0f) << "a kept int is not a float";
    EXPECT_FALSE(retrying->HasKey("gone"));
    EXPECT_EQ(Listed(), "CurrentLevelKey=5 name=0Ada ");
    EXPECT_EQ(store->GetInt("CurrentLevelKey", 1), 4) << "nothing reached the store yet";
    // Two kept values and one kept delete: a refused DeleteKey counts as a pending write too.
    EXPECT_EQ(retrying->PendingCount(), 3u);
    const std::string said = log.str();
    // Three writes were refused but one line was logged: a run of failures is reported once, not
    // per write.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("database or disk is full"), std::string::npos) << said;

    failing = false;
    // A successful write carries the kept ones with it; neither Flush() nor a step of the clock is
    // needed.
    retrying->SetInt("MoneyKey", 20);
    EXPECT_EQ(retrying->PendingCount(), 0u);
    EXPECT_EQ(store->GetInt("CurrentLevelKey", 1), 5);
    EXPECT_EQ(store->GetString("name", ""), "Ada");
    EXPECT_EQ(store->GetInt("MoneyKey", 0), 20);
    EXPECT_FALSE(store->HasKey("gone"));
}

TEST_F(RetryingStoreTest, FlushAtExitWritesWhatIsKeptOrSaysItCannot) {
    failing = true;
    retrying->SetInt("CurrentLevelKey", 9);
    // A failed Flush() returns false instead of throwing, and the write stays pending for a later
    // try.
    EXPECT_FALSE(retrying->Flush());
    EXPECT_EQ(retrying->PendingCount(), 1u);
    failing = false;
    EXPECT_TRUE(retrying->Flush());
    EXPECT_EQ(store->GetInt("CurrentLevelKey", 1), 9);
}

TEST_F(RetryingStoreTest, AReadRetriesOnceASecondHasPassed) {
    failing = true;
    retrying->SetInt("CurrentLevelKey", 3);
    failing = false;
    clock.now += std::chrono::milliseconds(999);
    // The read is for an unrelated key, since any due read may trigger the retry. At 999 ms it is
    // still too early.
    EXPECT_EQ(retrying->GetInt("other", 0), 0);
    EXPECT_EQ(store->GetInt("CurrentLevelKey", 1), 1) << "tried again before the second was over";
    // Now 1100 ms after the refusal, so the next read first writes out what is kept.
    clock.now += std::chrono::milliseconds(101);
    EXPECT_EQ(retrying->GetInt("other", 0), 0);
    EXPECT_EQ(store->GetInt("CurrentLevelKey", 1), 3);
}

TEST_F(RetryingStoreTest, RefusedDeleteAllHidesTheOldEntriesUntilWritten) {
    retrying->SetInt("a", 1);
    retrying->SetInt("b", 2);
    failing = true;
    retrying->DeleteAll();
    retrying->SetInt("c", 3);
    EXPECT_FALSE(retrying->HasKey("a"));
    // The store itself still holds "b" = 2; the pending DeleteAll must hide it, or a deleted value
    // would come back to the caller.
    EXPECT_EQ(retrying->GetInt("b", 0), 0);
    EXPECT_EQ(Listed(), "c=3 ");
    failing = false;
    EXPECT_TRUE(retrying->Flush());
    // The order of the kept operations matters: if "c" were written before the delete, it would be
    // wiped along with "a" and "b".
    EXPECT_EQ(store->Entries().size(), 1u);
    EXPECT_EQ(store->GetInt("c", 0), 3);
}

TEST_F(RetryingStoreTest, ASecondRunOfFailuresIsSaidAgain) {
    failing = true;
    retrying->SetInt("a", 1);
    failing = false;
    // This success ends the first run of failures, so the next refusal is reported anew.
    retrying->SetInt("a", 2);
    failing = true;
    retrying->SetInt("a", 3);
    const std::string said = log.str();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 3) << said;  // refused, written again, refused
}

// A group of writes reaches the store only as a whole, when it ends; one
// that throws leaves nothing kept and nothing written.
TEST_F(RetryingStoreTest, AGroupOfWritesIsKeptWholeUntilItEnds) {
    retrying->SetInt("MoneyAmountKey", 10);
    retrying->WriteTogether([this] {
        retrying->SetInt("CurrentLevelKey", 8);
        EXPECT_EQ(retrying->GetInt("CurrentLevelKey", 1), 8) << "reads in the group see its writes";
        // The key was never stored before, so the default 1 shows that the group's 8 has not
        // arrived yet.
        EXPECT_EQ(store->GetInt("CurrentLevelKey", 1), 1) << "half a group reached the store";
        retrying->SetInt("MoneyAmountKey", 27);
    });
    EXPECT_EQ(store->GetInt("CurrentLevelKey", 1), 8);
    EXPECT_EQ(store->GetInt("MoneyAmountKey", 0), 27);

    // The exception passes through WriteTogether to the caller, and both the new value and the
    // delete are dropped: the reads below give 8 and 27 again.
    EXPECT_THROW(retrying->WriteTogether([this] {
        retrying->SetInt("CurrentLevelKey", 9);
        retrying->DeleteKey("MoneyAmountKey");
        throw std::runtime_error("the level was not won after all");
    }),
                 std::runtime_error);
    EXPECT_EQ(retrying->PendingCount(), 0u);
    EXPECT_EQ(retrying->GetInt("CurrentLevelKey", 1), 8);
    EXPECT_EQ(retrying->GetInt("MoneyAmountKey", 0), 27);

    failing = true;
    // Unlike an exception thrown inside the group, a refusal by the store does not reach the
    // caller; both writes are kept for later.
    retrying->WriteTogether([this] {
        retrying->SetInt("CurrentLevelKey", 9);
        retrying->SetInt("MoneyAmountKey", 44);
    });
    EXPECT_EQ(retrying->PendingCount(), 2u);
    EXPECT_EQ(retrying->GetInt("MoneyAmountKey", 0), 44);
    failing = false;
    EXPECT_TRUE(retrying->Flush());
    EXPECT_EQ(store->GetInt("CurrentLevelKey", 1), 9);
    EXPECT_EQ(store->GetInt("MoneyAmountKey", 0), 44);
}

// The real save on a disk that fills up: SQLite refuses the write, play goes
// on, and the value lands once there is room again.
TEST(RetryingSqliteStore, FullDiskKeepsTheValueUntilThereIsRoom) {
    TempFolder folder;
    std::ostringstream log;
    {
        // The inner block destroys the store and this database handle before the file is opened
        // again, so the values checked at the end come from disk and not from memory.
        const auto database = hl::OpenSaveDatabase(folder.Path(), log);
        hl::RetryingKeyValueStore store(std::make_unique<hl::SqliteKeyValueStore>(database), log);
        store.SetInt("CurrentLevelKey", 2);
        // SQLite does not lower this limit below the file's present size, so the existing pages
        // stay and the file merely cannot grow. The 100000-byte string then fails with "database
        // or disk is full".
        database->Exec("PRAGMA max_page_count = 1");
        store.SetString("big", std::string(100000, 'x'));
        store.SetInt("CurrentLevelKey", 3);
        EXPECT_EQ(store.GetInt("CurrentLevelKey", 1), 3);
        EXPECT_EQ(store.GetString("big", "").size(), 100000u);
        EXPECT_NE(log.str().find("full"), std::string::npos) << log.str();
        EXPECT_GT(store.PendingCount(), 0u);
        database->Exec("PRAGMA max_page_count = 1073741823");
        EXPECT_TRUE(store.Flush());
    }
    std::ostringstream again;
    hl::SqliteKeyValueStore reopened(hl::OpenSaveDatabase(folder.Path(), again));
    EXPECT_EQ(reopened.GetInt("CurrentLevelKey", 1), 3);
    EXPECT_EQ(reopened.GetString("big", "").size(), 100000u);
}

// A group that the disk refuses as it commits leaves the file as it was,
// none of its values in, and goes in whole once there is room.
TEST(RetryingSqliteStore, AGroupRefusedByAFullDiskLeavesTheFileAsItWas) {
    TempFolder folder;
    std::ostringstream log;
    const auto database = hl::OpenSaveDatabase(folder.Path(), log);
    hl::RetryingKeyValueStore store(std::make_unique<hl::SqliteKeyValueStore>(database), log);
    store.SetInt("CurrentLevelKey", 2);
    store.SetInt("MoneyAmountKey", 10);
    database->Exec("PRAGMA max_page_count = 1");
    store.WriteTogether([&store] {
        store.SetInt("CurrentLevelKey", 3);
        // The oversized value stands between the two ints, so a group written piece by piece would
        // leave CurrentLevelKey at 3 in the file before failing.
        store.SetString("big", std::string(100000, 'x'));
        store.SetInt("MoneyAmountKey", 27);
    });
    EXPECT_EQ(store.PendingCount(), 3u);
    // A second store on the same database, without the wrapper: it shows what the database holds,
    // while the wrapper would answer with the kept 3 and 27.
    hl::SqliteKeyValueStore file(database);
    EXPECT_EQ(file.GetInt("CurrentLevelKey", 1), 2);
    EXPECT_EQ(file.GetInt("MoneyAmountKey", 0), 10);
    EXPECT_FALSE(file.HasKey("big"));
    database->Exec("PRAGMA max_page_count = 1073741823");
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(file.GetInt("CurrentLevelKey", 1), 3);
    EXPECT_EQ(file.GetInt("MoneyAmountKey", 0), 27);
}

// Another program holding the write lock for seconds: the write waits for
// it no longer than play allows, is kept, read back, and written once the
// lock is gone and a second has passed; nothing is lost.
TEST(RetryingSqliteStore, ALockHeldForSecondsNeitherStopsPlayNorLosesTheWrite) {
    TempFolder folder;
    std::ostringstream log;
    const auto database = hl::OpenSaveDatabase(folder.Path(), log);
    // A real wait inside SQLite, separate from the manual clock that drives the retries; kept
    // short so the refused write returns quickly.
    database->SetLockWait(std::chrono::milliseconds(5));
    ManualClock clock;
    hl::RetryingKeyValueStore store(std::make_unique<hl::SqliteKeyValueStore>(database), log, clock.Reader());
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((folder.Path() / "save.db").c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once, without having to change anything, and holds
    // it until the COMMIT below.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    store.SetInt("CurrentLevelKey", 6);
    EXPECT_EQ(store.PendingCount(), 1u) << "the write waited for the lock";
    EXPECT_EQ(store.GetInt("CurrentLevelKey", 1), 6);
    EXPECT_NE(log.str().find("locked"), std::string::npos) << log.str();

    ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    // The lock is gone, but the manual clock has not moved since the refusal, so this read must
    // not retry yet.
    EXPECT_EQ(store.GetInt("other", 0), 0);
    EXPECT_EQ(store.PendingCount(), 1u) << "tried again before the second was over";
    // Exactly one second is enough: the delay counts as over at the limit itself, not just beyond
    // it.
    clock.now += std::chrono::seconds(1);
    EXPECT_EQ(store.GetInt("other", 0), 0);
    EXPECT_EQ(store.PendingCount(), 0u);
    // Reads through a temporary store without the wrapper, to show that the 6 is in the database
    // and not merely kept.
    EXPECT_EQ(hl::SqliteKeyValueStore(database).GetInt("CurrentLevelKey", 1), 6);
    EXPECT_NE(log.str().find("written again"), std::string::npos) << log.str();
}

}  // namespace
