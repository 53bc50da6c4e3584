/*
 * Runs the SQLite save store against real files in throwaway folders and checks three things: the
 * values read back, the text written to the log and the files left in the folder. A typical test
 * opens a store in an inner scope, writes, lets the scope close it, damages or adds files behind
 * its back, then opens the folder again. The helpers build such files through the raw SQLite API,
 * so that the code under test does not also produce its own bad input. Two parameterized suites
 * run one test body over tables of bad saves and stray companion files. The tests that need real
 * locks or a real crash fork child processes.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <set>
#include <sstream>

#include "engine/backend/platform/SaveDatabase.h"
#include "engine/backend/platform/SqliteError.h"
#include "engine/backend/platform/SqliteKeyValueStore.h"
#include "platform_temp_folder.h"

namespace {

namespace fs = std::filesystem;

// The store takes over the database that OpenSaveDatabase returns, and whatever the opening has to
// report goes to the given log. Tests end the life of the returned store to close the save before
// they touch its files or open it again.
std::unique_ptr<hl::SqliteKeyValueStore> OpenStore(const fs::path& folder, std::ostream& log) {
    return std::make_unique<hl::SqliteKeyValueStore>(hl::OpenSaveDatabase(folder, log));
}

// Writes an SQLite file by hand, as another program would.
void MakeSqliteFile(const fs::path& path, const std::string& sql) {
    // ASSERT_EQ returns from the enclosing void function and no further: a failure here is
    // recorded, but the calling test runs on.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // One call runs all statements of the string, split at the semicolons. Without a BEGIN each of
    // them commits by itself, so the changes are stored by the time the connection is closed.
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

unsigned Permissions(const fs::path& path) {
    // Zeroed, so that a failed stat yields 0 and not leftover memory. The mask below drops the
    // file type: a regular file with mode 0100600 gives 0600.
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 0777;
}

// Finds the main files that were moved aside, without their companions: save.db.corrupt-1 would be
// listed and save.db.corrupt-1-wal would not. The order is that of the directory and therefore
// unspecified.
std::vector<fs::path> AsideFiles(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // rfind with position 0 can match at the very start alone, which makes it a prefix test.
        if (name.rfind("save.db.corrupt-", 0) == 0 && name.find("-wal") == std::string::npos &&
            name.find("-shm") == std::string::npos && name.find("-journal") == std::string::npos) {
            found.push_back(entry.path());
        }
    }
    return found;
}

TEST(SqliteStore, KeepsEntriesAcrossReopening) {
    TempFolder folder;
    std::ostringstream log;
    {
        // The scope closes this store before the next one opens, so the values below have to come
        // from the disk.
        auto store = OpenStore(folder.Path(), log);
        store->SetInt("CurrentLevelKey", 17);
        store->SetFloat("volume", 0.25f);
        store->SetString("name", "Ada");
        store->SetInt("gone", 1);
        store->DeleteKey("gone");
    }
    auto store = OpenStore(folder.Path(), log);
    EXPECT_EQ(store->GetInt("CurrentLevelKey", 1), 17);
    // 0.25 is a power of two and exact in binary, so comparing floats for equality holds here.
    EXPECT_EQ(store->GetFloat("volume", 0), 0.25f);
    EXPECT_EQ(store->GetString("name", ""), "Ada");
    EXPECT_FALSE(store->HasKey("gone"));
    // The same log served both openings: neither creating a new save nor reopening it reports
    // anything.
    EXPECT_EQ(log.str(), "");
}

// Integers that another writer stored past 32 bits, or as a real or a text
// in an integer entry, read as the nearest 32-bit value, by GetInt and in
// the listing alike.
TEST(SqliteStore, IntegersPast32BitsSaturate) {
    const TempFolder folder;
    // The text is pasted into an UPDATE as a literal, so the quotes of a text value belong to it.
    struct Case {
        const char* sql;
        std::int32_t read;
    };
    // 4294967301 is 2^32 + 5: plain truncation to 32 bits would give 5, which tells it apart from
    // the expected maximum. The minimum is written as -2147483647 - 1 because 2147483648 does not
    // fit an int. For texts SQLite takes the leading number, so '12abc' reads as 12 and 'abc' as
    // 0.
    const Case cases[] = {
        {"4294967301", 2147483647},
        {"2147483648", 2147483647},
        {"2147483647", 2147483647},
        {"9223372036854775807", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"-2147483649", -2147483647 - 1},
        {"-9223372036854775808", -2147483647 - 1},
        {"-1", -1},
        {"1e30", 2147483647},
        {"'abc'", 0},
        {"'12abc'", 12},
    };
    for (const Case& c : cases) {
        {
            // SetInt first makes an integer entry, or restores the one the previous case spoiled.
            // The UPDATE then changes the value alone, so the row still counts as an integer.
            const auto store = OpenStore(folder.Path(), std::cerr);
            store->SetInt("level", 7);
        }
        MakeSqliteFile(folder.Path() / hl::SaveFileName(),
                       std::string("UPDATE key_values SET value = ") + c.sql + " WHERE key = 'level'");
        const auto store = OpenStore(folder.Path(), std::cerr);
        EXPECT_EQ(store->GetInt("level", 1), c.read) << c.sql;
        const std::vector<hl::KeyValueEntry> entries = store->Entries();
        // Must stop the test on failure, since entries[0] does not exist in an empty list.
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].intValue, c.read) << c.sql;
    }
}

TEST(SqliteStore, FolderAndFilesAreOwnerOnly) {
    TempFolder folder;
    // With this mask new folders would get 0755 and new files 0644, so owner-only modes have to
    // come from the code under test. The mask belongs to the whole process and is therefore put
    // back before the checks.
    const mode_t oldMask = ::umask(022);
    // Neither level exists yet, so opening has to create the parents too.
    const fs::path data = folder.Path() / "share" / "huelink";
    std::ostringstream log;
    auto store = OpenStore(data, log);
    store->SetInt("key", 1);
    ::umask(oldMask);

    EXPECT_EQ(Permissions(data), 0700u);
    EXPECT_EQ(Permissions(data / "save.db"), 0600u);
    // Checked while the store is still open, because SQLite removes these files on a clean close.
    // Which of them exist depends on the journal mode, hence the test for existence.
    for (const char* sidecar : {"save.db-wal", "save.db-shm"}) {
        if (fs::exists(data / sidecar)) {
            EXPECT_EQ(Permissions(data / sidecar), 0600u) << sidecar;
        }
    }
}

// A save of the game with one value, changed afterwards by `sql` as another
// program would.
void MakeSave(const fs::path& path, const std::string& sql) {
    {
        std::ostringstream log;
        // The store is a temporary and closes the save at the end of this statement, before the
        // SQL runs on it. The path has to be the save.db of its folder, since OpenStore is given
        // the folder alone.
        OpenStore(path.parent_path(), log)->SetInt("CurrentLevelKey", 7);
    }
    MakeSqliteFile(path, sql);
}

// A file that must not be taken for our save.
struct UnusableFile {
    // Becomes part of the test's name once spaces are turned into underscores, so it must be
    // unique and hold nothing but letters, digits and spaces.
    const char* name;
    // A plain function pointer: the lambdas in the table cannot capture anything and get all they
    // need from the path.
    void (*make)(const fs::path& path);
};

// The table goes from files that are no database, through intact databases with a foreign layout,
// to real saves altered later. The third entry holds 15 bytes, while a real SQLite header is 100
// bytes long and begins with that text and a zero byte.
const UnusableFile kUnusableFiles[] = {
    {"not a database", [](const fs::path& path) { WriteFile(path, "This is a text file, not a database.\n"); }},
    {"one byte", [](const fs::path& path) { WriteFile(path, "x"); }},
    {"shorter than the header", [](const fs::path& path) { WriteFile(path, "SQLite format 3"); }},
    {"database of another program",
     [](const fs::path& path) {
         // A healthy database without an application_id, so nothing but its content tells that it
         // is not a save.
         MakeSqliteFile(path, "CREATE TABLE users (id INTEGER, name TEXT); INSERT INTO users VALUES (1, 'x');");
     }},
    {"our mark but another layout",
     [](const fs::path& path) {
         // The mark alone must not be enough: this key_values has no kind column.
         MakeSqliteFile(path, "PRAGMA application_id = 1212960331; CREATE TABLE key_values (key TEXT, value TEXT);");
     }},
    // Files that pass SQLite's own check but were changed behind the game's back.
    {"a one byte change of the schema",
     [](const fs::path& path) {
         // writable_schema allows the schema text to be edited as plain data. A single letter
         // changes its case, and as SQLite ignores case in table names the database goes on
         // working.
         MakeSave(path,
                  "PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = "
                  "'CREATE TABLE sqLite_sequence(name,seq)' WHERE name = 'sqlite_sequence'");
     }},
    {"a trigger of another program",
     [](const fs::path& path) {
         // Were this save accepted, each inserted value would be wiped at once without an error.
         MakeSave(path, "CREATE TRIGGER wipe AFTER INSERT ON key_values BEGIN DELETE FROM key_values; END");
     }},
    {"a view of another program", [](const fs::path& path) { MakeSave(path, "CREATE VIEW levels AS SELECT 1"); }},
    {"an index of another program",
     [](const fs::path& path) { MakeSave(path, "CREATE INDEX kinds ON key_values (kind)"); }},
    {"a table of another program", [](const fs::path& path) { MakeSave(path, "CREATE TABLE notes (text)"); }},
    {"our table with a column more",
     [](const fs::path& path) { MakeSave(path, "ALTER TABLE key_values ADD COLUMN note TEXT"); }},
    {"our table without its index",
     [](const fs::path& path) {
         // SQLite creates such an index itself for a UNIQUE or PRIMARY KEY constraint and refuses
         // to drop it with DROP INDEX, so its row is deleted from the schema table directly.
         MakeSave(path,
                  "PRAGMA writable_schema = ON; DELETE FROM sqlite_master WHERE name = "
                  "'sqlite_autoindex_notification_channels_1'");
     }},
    {"damaged save",
     [](const fs::path& path) {
         {
             std::ostringstream log;
             auto store = OpenStore(path.parent_path(), log);
             // 2000 values of 200 characters make about 400,000 bytes, spread over many pages.
             for (int i = 0; i < 2000; ++i) {
                 store->SetString("key" + std::to_string(i), std::string(200, 'x'));
             }
         }
         // Done after the store has closed, when the size is final. The header stays intact but
         // describes more pages than are left.
         fs::resize_file(path, fs::file_size(path) / 2);
     }},
};

// Adds nothing but the parameter; each run makes its own folder.
class UnusableSaveTest : public testing::TestWithParam<UnusableFile> {};

TEST_P(UnusableSaveTest, IsMovedAsideAndDefaultsAreUsed) {
    TempFolder folder;
    const fs::path save = folder.Path() / "save.db";
    GetParam().make(save);
    // Read before the store opens, to prove later that the file was moved byte for byte.
    const std::string original = ReadFile(save);

    std::ostringstream log;
    auto store = OpenStore(folder.Path(), log);

    // The altered saves hold 7 under this key, so getting the default 1 shows that nothing of the
    // rejected file is used.
    EXPECT_EQ(store->GetInt("CurrentLevelKey", 1), 1);
    EXPECT_TRUE(store->Entries().empty());
    // The replacement must be a working save and not just an empty view.
    store->SetInt("CurrentLevelKey", 2);
    EXPECT_EQ(store->GetInt("CurrentLevelKey", 1), 2);

    const std::vector<fs::path> aside = AsideFiles(folder.Path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadFile(aside[0]), original);
    const std::string message = log.str();
    EXPECT_NE(message.find(save.string()), std::string::npos) << message;
    EXPECT_NE(message.find(aside[0].string()), std::string::npos) << message;
    // One line has to carry both the old path and the new one.
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
}

INSTANTIATE_TEST_SUITE_P(Files, UnusableSaveTest, testing::ValuesIn(kUnusableFiles),
                         [](const testing::TestParamInfo<UnusableFile>& param) {
                             // Test names may not contain spaces: "one byte" becomes one_byte.
                             std::string name = param.param.name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

TEST(SqliteStore, EarlierAsideFilesAreNeverOverwritten) {
    TempFolder folder;
    const fs::path save = folder.Path() / "save.db";
    // Sets, because the directory lists the files in any order. Three files with three different
    // contents mean that none was lost or replaced.
    std::set<std::string> contents;
    for (int i = 0; i < 3; ++i) {
        const std::string content = "garbage number " + std::to_string(i);
        // Replaces whatever the round before left under this name, so each round starts from a bad
        // save again.
        WriteFile(save, content);
        contents.insert(content);
        std::ostringstream log;
        // Opening is enough to cause the move; the returned store is dropped at once.
        OpenStore(folder.Path(), log);
    }
    const std::vector<fs::path> aside = AsideFiles(folder.Path());
    ASSERT_EQ(aside.size(), 3u);
    std::set<std::string> kept;
    for (const fs::path& path : aside) {
        kept.insert(ReadFile(path));
    }
    EXPECT_EQ(kept, contents);
}

TEST(SqliteStore, EmptyFileIsTakenAsANewSave) {
    TempFolder folder;
    // SQLite treats a file of zero bytes as a new, empty database. A file of one byte, in
    // contrast, is among the unusable ones above.
    WriteFile(folder.Path() / "save.db", "");
    std::ostringstream log;
    auto store = OpenStore(folder.Path(), log);
    store->SetInt("key", 5);
    EXPECT_EQ(log.str(), "");
    EXPECT_TRUE(AsideFiles(folder.Path()).empty());
}

// Launches that open one new save at the same time all get it, and keep
// what each wrote: none fails with "database is locked", none takes the
// save another is setting up for a foreign one and moves its files aside.
// Locks work between processes: each launch is one.
TEST(SqliteStore, LaunchesOpeningOneNewSaveTogetherAllSucceed) {
    // Whether the launches collide depends on timing, so the race is run many times.
    constexpr int kRounds = 10;
    constexpr int kLaunches = 6;
    for (int round = 0; round < kRounds; ++round) {
        TempFolder folder;
        std::vector<pid_t> launches;
        for (int i = 0; i < kLaunches; ++i) {
            // The parent has no store open at this point, as an SQLite connection must not be
            // carried into a child. A child has to leave through _exit: returning would run the
            // rest of the test twice, and the destructor of its inherited TempFolder would delete
            // the folder under the other launches.
            const pid_t pid = fork();
            ASSERT_GE(pid, 0);
            if (pid == 0) {
                try {
                    std::ostringstream log;
                    // The temporary store is closed at the end of this statement, before _exit,
                    // which would skip its destructor.
                    OpenStore(folder.Path(), log)->SetInt("launch" + std::to_string(i), i);
                    if (!log.str().empty()) {
                        // stderr is unbuffered, so the text gets out although _exit flushes
                        // nothing.
                        std::fprintf(stderr, "launch %d: %s", i, log.str().c_str());
                        _exit(1);
                    }
                    _exit(0);
                } catch (const std::exception& error) {
                    std::fprintf(stderr, "launch %d: %s\n", i, error.what());
                    _exit(1);
                }
            }
            launches.push_back(pid);
        }
        int failed = 0;
        for (const pid_t pid : launches) {
            int status = 0;
            waitpid(pid, &status, 0);
            // A child ended by a signal has no exit status and counts as failed too.
            failed += WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : 1;
        }
        ASSERT_EQ(failed, 0) << "in round " << round;
        std::ostringstream log;
        const auto store = OpenStore(folder.Path(), log);
        for (int i = 0; i < kLaunches; ++i) {
            // The default -1 matches none of the numbers written, so a lost entry cannot pass for
            // launch 0.
            EXPECT_EQ(store->GetInt("launch" + std::to_string(i), -1), i);
        }
    }
}

// Leaves `path` as a database of another program whose last writes are still
// in its write-ahead log, and returns that log's bytes.
std::string MakeForeignWal(const fs::path& path) {
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // Without this, closing the last connection would copy the log into the database and delete
    // it, leaving nothing to return.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Turning off the automatic checkpoint keeps all the writes in the log. EXPECT is used because
    // ASSERT cannot stand in a function that returns a value.
    EXPECT_EQ(sqlite3_exec(db,
                           "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0;"
                           "CREATE TABLE users (id INTEGER, name TEXT); INSERT INTO users VALUES (1, 'x');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK)
        << sqlite3_errmsg(db);
    sqlite3_close(db);
    return ReadFile(path.string() + "-wal");
}

TEST(SqliteStore, ForeignWalGoesAsideAndTheSaveStaysUntouched) {
    TempFolder folder;
    const fs::path save = folder.Path() / "save.db";
    {
        std::ostringstream log;
        OpenStore(folder.Path(), log)->SetInt("CurrentLevelKey", 7);
    }
    // A clean close leaves no log of the save's own, so the one copied in below is the sole log
    // there.
    ASSERT_FALSE(fs::exists(save.string() + "-wal"));
    const std::string wal = MakeForeignWal(folder.Path() / "other.db");
    ASSERT_FALSE(wal.empty());
    // SQLite finds a log by its name, so from here on it would take these foreign pages for the
    // latest state of the save.
    fs::copy_file(folder.Path() / "other.db-wal", save.string() + "-wal");

    std::ostringstream log;
    {
        auto store = OpenStore(folder.Path(), log);
        EXPECT_EQ(store->GetInt("CurrentLevelKey", 1), 7);
    }

    const std::string said = log.str();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    bool walAside = false;
    for (const auto& entry : fs::directory_iterator(folder.Path())) {
        const std::string name = entry.path().filename().string();
        // Compares the last four characters. The size check keeps size() - 4 from wrapping around
        // on a short name.
        if (name.rfind("save.db.corrupt-", 0) == 0 && name.size() > 4 && name.substr(name.size() - 4) == "-wal") {
            EXPECT_EQ(ReadFile(entry.path()), wal);
            walAside = true;
        }
    }
    EXPECT_TRUE(walAside) << log.str();
    // Just the log was moved; the main file kept its place.
    EXPECT_TRUE(AsideFiles(folder.Path()).empty());
    // The save was checked read-only: what was in the file is still there.
    std::ostringstream again;
    EXPECT_EQ(OpenStore(folder.Path(), again)->GetInt("CurrentLevelKey", 1), 7);
    // The first opening cleared up, so the second finds nothing to report.
    EXPECT_EQ(again.str(), "");
}

TEST(SqliteStore, BadFileWithAForeignWalIsMovedAsItWas) {
    TempFolder folder;
    const fs::path save = folder.Path() / "save.db";
    MakeSqliteFile(save, "CREATE TABLE notes (text TEXT); INSERT INTO notes VALUES ('theirs');");
    // Letting SQLite open this pair for writing could carry the foreign log into the file. Bytes
    // equal to these after the move show that it did not happen.
    const std::string original = ReadFile(save);
    MakeForeignWal(folder.Path() / "other.db");
    fs::copy_file(folder.Path() / "other.db-wal", save.string() + "-wal");

    std::ostringstream log;
    auto store = OpenStore(folder.Path(), log);
    EXPECT_TRUE(store->Entries().empty());
    const std::vector<fs::path> aside = AsideFiles(folder.Path());
    ASSERT_EQ(aside.size(), 1u) << log.str();
    EXPECT_EQ(ReadFile(aside[0]), original);
}

TEST(SqliteStore, ReadOnlyFolderIsAnErrorNotAMove) {
    // Root ignores permission bits, so the opening would succeed and the test would fail for no
    // reason.
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root writes anywhere";
    }
    TempFolder folder;
    // The folder can be listed and entered, but no file can be created or renamed in it.
    fs::permissions(folder.Path(), fs::perms::owner_read | fs::perms::owner_exec);
    std::ostringstream log;
    // A save that cannot be created is a failure to report and not a sign of damage. EXPECT_THROW
    // lets the test go on if nothing is thrown, so the permissions are restored in either case.
    EXPECT_THROW(OpenStore(folder.Path(), log), hl::SqliteError);
    fs::permissions(folder.Path(), fs::perms::owner_all);
    EXPECT_EQ(log.str(), "");
}

// A file beside the save that cannot be its own: it goes aside alone, one
// line names it, and the save keeps its values.
struct StraySidecar {
    // Used unchanged as the test's name, hence the underscores.
    const char* name;
    // Appended to the full path of save.db, which gives the name SQLite itself would look for.
    const char* suffix;
    void (*make)(const fs::path& sidecar);
};

// Folders and a link stand where a regular file belongs; the last two entries are regular files
// with the wrong content.
const StraySidecar kStraySidecars[] = {
    {"folder_as_log", "-wal", [](const fs::path& sidecar) { fs::create_directory(sidecar); }},
    {"folder_as_index", "-shm", [](const fs::path& sidecar) { fs::create_directory(sidecar); }},
    {"folder_as_journal", "-journal", [](const fs::path& sidecar) { fs::create_directory(sidecar); }},
    {"link_as_log", "-wal", [](const fs::path& sidecar) { fs::create_symlink("/dev/null", sidecar); }},
    {"garbage_journal", "-journal",
     [](const fs::path& sidecar) {
         std::string bytes;
         for (int i = 0; i < 3000; ++i) {
             // Fixed arithmetic instead of random numbers, so each run gets the same bytes: 13,
             // 151, 38 and so on, all below 251.
             bytes += static_cast<char>((i * 7919 + 13) % 251);
         }
         WriteFile(sidecar, bytes);
     }},
    {"journal_of_another_database", "-journal",
     [](const fs::path& sidecar) {
         // A real hot journal, of a file with other content.
         const fs::path other = sidecar.parent_path() / "other.db";
         MakeSqliteFile(other, "CREATE TABLE t (x); INSERT INTO t VALUES (1)");
         sqlite3* db = nullptr;
         ASSERT_EQ(sqlite3_open(other.c_str(), &db), SQLITE_OK);
         // BEGIN without COMMIT keeps the transaction open, so the journal with the old pages
         // stays in use.
         ASSERT_EQ(
             sqlite3_exec(db, "PRAGMA journal_mode = PERSIST; BEGIN; UPDATE t SET x = 2;", nullptr, nullptr, nullptr),
             SQLITE_OK);
         // The value is far larger than a page. Spilling lets SQLite write changed pages before
         // the commit, and for that it must first bring the journal to disk.
         ASSERT_EQ(
             sqlite3_exec(db, "PRAGMA cache_spill = 1; UPDATE t SET x = zeroblob(100000)", nullptr, nullptr, nullptr),
             SQLITE_OK);
         // Has to come before the close, which rolls the transaction back and makes the journal
         // invalid.
         fs::copy_file(other.string() + "-journal", sidecar);
         sqlite3_close(db);
     }},
};

class StraySidecarTest : public testing::TestWithParam<StraySidecar> {};

TEST_P(StraySidecarTest, GoesAsideAloneAndTheSaveStays) {
    TempFolder folder;
    const fs::path save = folder.Path() / "save.db";
    {
        std::ostringstream log;
        OpenStore(folder.Path(), log)->SetInt("CurrentLevelKey", 7);
    }
    const fs::path sidecar = save.string() + GetParam().suffix;
    GetParam().make(sidecar);
    // symlink_status looks at the link itself and does not follow it. Folders and links give an
    // empty string here, which skips the comparison of contents below.
    const std::string bytes = fs::is_regular_file(fs::symlink_status(sidecar)) ? ReadFile(sidecar) : "";

    std::ostringstream log;
    {
        auto store = OpenStore(folder.Path(), log);
        EXPECT_EQ(store->GetInt("CurrentLevelKey", 1), 7);
        // A write after the repair shows that the save is fully usable; it is read back by the
        // last store of the test.
        store->SetInt("MoneyAmountKey", 3);
    }
    const std::string said = log.str();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find(sidecar.string()), std::string::npos) << said;
    // AsideFiles leaves out names with a companion suffix. Empty here, with a moved file found
    // below, means that save.db stayed and the moved file kept its suffix.
    EXPECT_TRUE(AsideFiles(folder.Path()).empty()) << said;
    bool movedAside = false;
    for (const auto& entry : fs::directory_iterator(folder.Path())) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("save.db.corrupt-", 0) == 0) {
            // The log must name the new place as well, so that the file can be found again.
            EXPECT_NE(said.find(entry.path().string()), std::string::npos) << said;
            if (!bytes.empty()) {
                EXPECT_EQ(ReadFile(entry.path()), bytes);
            }
            movedAside = true;
        }
    }
    EXPECT_TRUE(movedAside) << said;
    std::ostringstream again;
    auto store = OpenStore(folder.Path(), again);
    EXPECT_EQ(store->GetInt("CurrentLevelKey", 1), 7);
    EXPECT_EQ(store->GetInt("MoneyAmountKey", 0), 3);
    EXPECT_EQ(again.str(), "");
}

INSTANTIATE_TEST_SUITE_P(Sidecars, StraySidecarTest, testing::ValuesIn(kStraySidecars),
                         [](const testing::TestParamInfo<StraySidecar>& param) {
                             return std::string(param.param.name);
                         });

// A save that holds everything it needs is read, not written: opening and
// closing it leaves its bytes as they were and nothing beside it.
TEST(SqliteStore, OpeningACompleteSaveWritesNothing) {
    TempFolder folder;
    const fs::path save = folder.Path() / "save.db";
    {
        std::ostringstream log;
        OpenStore(folder.Path(), log)->SetInt("CurrentLevelKey", 7);
    }
    const std::string before = ReadFile(save);
    // Two rounds, each opening and closing the save within one statement, so a change made on
    // either occasion would show in the bytes.
    for (int launch = 0; launch < 2; ++launch) {
        std::ostringstream log;
        EXPECT_EQ(OpenStore(folder.Path(), log)->GetInt("CurrentLevelKey", 1), 7);
        EXPECT_EQ(log.str(), "");
    }
    EXPECT_EQ(ReadFile(save), before);
    for (const auto& entry : fs::directory_iterator(folder.Path())) {
        // Rules out companion files and files moved aside alike.
        EXPECT_EQ(entry.path().filename(), "save.db");
    }
}

// Reading only: nothing is made, moved or written, a bad file included, and
// what a writer committed is seen while it still has the file open.
TEST(SqliteStore, OpeningToReadChangesNothing) {
    TempFolder folder;
    std::ostringstream log;
    EXPECT_EQ(hl::OpenSaveDatabaseToRead(folder.Path() / "missing", log), nullptr);
    // OpenStore would have created the missing folder; opening to read must not.
    EXPECT_FALSE(fs::exists(folder.Path() / "missing"));

    auto writer = OpenStore(folder.Path(), log);
    // The writer stays open, so this value may still be in the log and not yet in save.db. The
    // reader has to find it there.
    writer->SetInt("CurrentLevelKey", 9);
    const auto reading = hl::OpenSaveDatabaseToRead(folder.Path(), log);
    ASSERT_NE(reading, nullptr);
    EXPECT_EQ(hl::SqliteKeyValueStore(reading).GetInt("CurrentLevelKey", 1), 9);
    EXPECT_EQ(log.str(), "");

    const TempFolder bad;
    WriteFile(bad.Path() / "save.db", "garbage");
    EXPECT_EQ(hl::OpenSaveDatabaseToRead(bad.Path(), log), nullptr);
    EXPECT_NE(log.str().find("not a usable save"), std::string::npos) << log.str();
    EXPECT_EQ(ReadFile(bad.Path() / "save.db"), "garbage");
    // Counts the entries of the folder: save.db and nothing beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(bad.Path()), fs::directory_iterator()), 1);
}

// Another program on the same save, through a connection of its own.
class OtherConnection {
public:
    explicit OtherConnection(const fs::path& folder) {
        EXPECT_EQ(sqlite3_open((folder / hl::SaveFileName()).c_str(), &_db), SQLITE_OK);
        // With no waiting time a lock shows at once as an error code, where a wait could hide it.
        sqlite3_busy_timeout(_db, 0);
    }
    ~OtherConnection() { sqlite3_close(_db); }
    // A copy would close the same handle a second time.
    OtherConnection(const OtherConnection&) = delete;
    OtherConnection& operator=(const OtherConnection&) = delete;

    int Exec(const std::string& sql) { return sqlite3_exec(_db, sql.c_str(), nullptr, nullptr, nullptr); }
    // The stored value of `key`, or -1.
    long long Value(const std::string& key) {
        // Stays -1 if there is no such row or the query fails. The key goes into the SQL as it is,
        // so it must not contain a quote.
        long long value = -1;
        const std::string sql = "SELECT value FROM key_values WHERE key = '" + key + "'";
        sqlite3_exec(
            _db, sql.c_str(),
            [](void* out, int, char** columns, char**) {
                *static_cast<long long*>(out) = std::atoll(columns[0]);
                // Zero tells SQLite to continue; any other result would abort the query.
                return 0;
            },
            &value, nullptr);
        return value;
    }
    // True when the whole log went into the file: no reader held it.
    bool CheckpointsAll() {
        // Starts as busy, so a checkpoint that returns no row counts as blocked.
        int busy = 1;
        sqlite3_wal_checkpoint_v2(_db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
        sqlite3_stmt* statement = nullptr;
        // Runs the checkpoint again as a statement to get its result row, whose first column is 0
        // when nothing blocked it.
        sqlite3_prepare_v2(_db, "PRAGMA wal_checkpoint(TRUNCATE)", -1, &statement, nullptr);
        if (sqlite3_step(statement) == SQLITE_ROW) {
            busy = sqlite3_column_int(statement, 0);
        }
        // sqlite3_close refuses to close a connection that still has open statements.
        sqlite3_finalize(statement);
        return busy == 0;
    }

private:
    sqlite3* _db = nullptr;
};

// Reads between BeginReads and EndReads share one read transaction. Every
// write in between is still committed at once, a group of writes still
// works, and once the reads end the save is free and read afresh.
TEST(SqliteStore, SharedReadsKeepEveryWriteCommittedAtOnce) {
    struct Case {
        const char* name;
        void (*writes)(hl::KeyValueStore& store);
    };
    const Case cases[] = {
        {"a single write", [](hl::KeyValueStore& store) { store.SetInt("coins", 7); }},
        {"a group", [](hl::KeyValueStore& store) { store.WriteTogether([&] { store.SetInt("coins", 7); }); }},
        {"a deletion then a write",
         [](hl::KeyValueStore& store) {
             store.DeleteKey("coins");
             store.SetInt("coins", 7);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TempFolder folder;
        std::ostringstream log;
        auto store = OpenStore(folder.Path(), log);
        store->SetInt("coins", 1);
        OtherConnection other(folder.Path());

        store->BeginReads();
        // Reads once before the write, so that the write meets shared reads already in progress.
        EXPECT_EQ(store->GetInt("coins", 0), 1);
        c.writes(*store);
        // Another connection sees committed data alone, so 7 at this point proves the commit came
        // before EndReads.
        EXPECT_EQ(other.Value("coins"), 7) << "the write waits for the end of the reads";
        // The store must see its own write as well; a read transaction kept from before would
        // still give 1.
        EXPECT_EQ(store->GetInt("coins", 0), 7);
        EXPECT_EQ(store->GetInt("sound", 5), 5);
        store->EndReads();

        EXPECT_TRUE(other.CheckpointsAll()) << "a read is still open";
        // Succeeds without any wait only if the store holds no write lock after EndReads.
        ASSERT_EQ(other.Exec("UPDATE key_values SET value = 9 WHERE key = 'coins'"), SQLITE_OK);
        store->BeginReads();
        // 9 came from outside, so a value remembered from the earlier reads would show as 7.
        EXPECT_EQ(store->GetInt("coins", 0), 9);
        store->EndReads();
        EXPECT_EQ(log.str(), "");
    }
}

// A child process writes numbered entries and reports each write once it has
// returned; it is killed at some moment. Every reported write must survive.
TEST(SqliteStore, EveryCommittedWriteSurvivesAKill) {
    TempFolder folder;
    // The first number of the coming round. The rounds share one save, and new numbers keep their
    // entries apart.
    int next = 0;
    // Kills right after the first write, and after some dozens and some hundreds of them.
    const int reportsBeforeKill[] = {1, 57, 300};
    for (const int wanted : reportsBeforeKill) {
        int channel[2];
        ASSERT_EQ(::pipe(channel), 0);
        // Empties the buffer before the fork, so the child does not inherit a copy of pending
        // output.
        std::cout.flush();
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(channel[0]);
            try {
                std::ostringstream log;
                auto store = OpenStore(folder.Path(), log);
                // The limit ends the child if the kill never comes.
                for (int i = next; i < next + 100000; ++i) {
                    const std::string key = "entry" + std::to_string(i);
                    switch (i % 3) {
                    case 0: store->SetInt(key, i); break;
                    // Adding one half is exact in a float at these sizes, so the parent can
                    // compare for equality.
                    case 1: store->SetFloat(key, static_cast<float>(i) + 0.5f); break;
                    default: store->SetString(key, "value " + std::to_string(i)); break;
                    }
                    // Sent after the setter has returned, so a number in the pipe stands for a
                    // finished write. A write this small to a pipe is not split, and a kill cannot
                    // leave half a number.
                    if (::write(channel[1], &i, sizeof i) != sizeof i) {
                        ::_exit(4);
                    }
                }
            } catch (...) {
                ::_exit(3);
            }
            ::_exit(0);
        }
        ::close(channel[1]);

        std::vector<int> reported;
        int number = 0;
        // The parent has closed its own writing end; otherwise this read would block for good once
        // the child had died, instead of reporting the end.
        while (static_cast<int>(reported.size()) < wanted &&
               ::read(channel[0], &number, sizeof number) == sizeof number) {
            reported.push_back(number);
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // Reports still in the pipe were committed before the kill, too.
        while (::read(channel[0], &number, sizeof number) == sizeof number) {
            reported.push_back(number);
        }
        ::close(channel[0]);
        ASSERT_GE(static_cast<int>(reported.size()), wanted) << "the writer stopped early, status " << status;

        std::ostringstream log;
        auto store = OpenStore(folder.Path(), log);
        EXPECT_EQ(log.str(), "") << "a killed writer must leave a usable save";
        // Checks the reported numbers alone: the write under way at the kill may or may not have
        // reached the save.
        for (const int i : reported) {
            const std::string key = "entry" + std::to_string(i);
            switch (i % 3) {
            case 0: ASSERT_EQ(store->GetInt(key, -1), i) << key; break;
            case 1: ASSERT_EQ(store->GetFloat(key, -1), static_cast<float>(i) + 0.5f) << key; break;
            default: ASSERT_EQ(store->GetString(key, ""), "value " + std::to_string(i)) << key; break;
            }
        }
        // Reports arrive in rising order, so the last is the highest. If it is 57, the next round
        // starts at 58 and overwrites an unreported entry 58 if there is one.
        next = reported.back() + 1;
    }
}

}  // namespace
