#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>

#include "app_run.h"
#include "engine/backend/platform/SaveDatabase.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> DataDir(const fs::path& data, std::vector<std::string> args) {
    args.push_back("--data-dir");
    args.push_back(data.string());
    return args;
}

std::string PrintedStore(const fs::path& data) {
    const RunResult store = RunHuelink(DataDir(data, {"--print-store"}));
    EXPECT_EQ(store.status, 0) << store.err;
    return store.out;
}

int StoredInt(const fs::path& data, const std::string& key) {
    const std::string store = PrintedStore(data);
    const std::size_t at = store.find(key + "\tint\t");
    return at == std::string::npos ? 0 : std::stoi(store.substr(at + key.size() + 5));
}

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

// The coins of every level line printed: "level 3 won in ..., coins +25".
int PrintedCoins(const std::string& printed) {
    int coins = 0;
    for (const std::string& line : Lines(printed)) {
        const std::size_t at = line.find(", coins ");
        if (line.rfind("level ", 0) == 0 && at != std::string::npos) {
            coins += std::stoi(line.substr(at + 8));
        }
    }
    return coins;
}

// A save as a player leaves it: level 2 won, the game ended normally or,
// with `killed`, killed in play, so that its log and index files stay.
void MakeSave(const fs::path& data, const bool killed) {
    const RunResult played = RunHuelink(DataDir(data, {"--headless", "--autoplay", "1", "--seed", "2"}));
    ASSERT_EQ(played.status, 0) << played.err;
    if (killed) {
        RunningHuelink game(DataDir(data, {"--headless", "--autoplay", "50", "--seed", "2"}));
        ASSERT_TRUE(game.WaitForLine(" won in "));
        game.Signal(SIGKILL);
        game.Wait();
        ASSERT_TRUE(fs::exists(data / "save.db-wal"));
    }
}

// Another program's write lock on the save, held until released.
class HeldWriteLock {
public:
    explicit HeldWriteLock(const fs::path& save) {
        EXPECT_EQ(sqlite3_open(save.c_str(), &_db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(_db);
    }
    ~HeldWriteLock() {
        Release();
        sqlite3_close(_db);
    }
    HeldWriteLock(const HeldWriteLock&) = delete;
    HeldWriteLock& operator=(const HeldWriteLock&) = delete;

    void Release() { sqlite3_exec(_db, "COMMIT", nullptr, nullptr, nullptr); }

private:
    sqlite3* _db = nullptr;
};

// A disk that refuses every write (a file may grow to 4 KiB only): the
// listing reads the save, the game plays on, says each kind of refusal once
// and at its end how many values are lost, and the save stays as it was.
TEST(RefusingDisk, TheGamePlaysOnAndTheSaveStaysAsItWas) {
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "a save left by a killed game" : "a save left by a game that ended");
        const TempFolder data;
        MakeSave(data.Path(), killed);
        const std::string before = PrintedStore(data.Path());
        RunOptions full;
        full.fileSizeLimit = 4096;
        full.timeoutSeconds = 120;

        const RunResult listed = RunHuelink(DataDir(data.Path(), {"--print-store"}), full);
        EXPECT_EQ(listed.status, 0) << listed.err;
        EXPECT_EQ(listed.out, before);
        EXPECT_EQ(listed.err, "");

        const RunResult played =
            RunHuelink(DataDir(data.Path(), {"--headless", "--autoplay", "3", "--seed", "3"}), full);
        EXPECT_EQ(played.status, 1) << played.out << played.err;
        EXPECT_EQ(Lines(played.out).size(), 4u) << played.out << played.err;
        EXPECT_EQ(Count(played.err, "cannot write the save"), 1u) << played.err;
        EXPECT_EQ(Count(played.err, "cannot write the reminders"), 1u) << played.err;
        EXPECT_EQ(Count(played.err, "could not be written and are lost"), 1u) << played.err;
        EXPECT_LE(Lines(played.err).size(), 4u) << played.err;
        EXPECT_EQ(PrintedStore(data.Path()), before);
    }
}

// Another program holding the save's write lock for the whole run: the game
// does not freeze or stop; it plays every level and says what it could not
// write. Once the lock is gone the next game writes again.
TEST(HeldLock, TheGamePlaysOnWhileAnotherProgramHoldsTheSave) {
    const TempFolder data;
    MakeSave(data.Path(), false);
    const int level = StoredInt(data.Path(), "CurrentLevelKey");
    RunOptions options;
    options.timeoutSeconds = 60;
    {
        const HeldWriteLock lock(data.Path() / "save.db");
        const RunResult played =
            RunHuelink(DataDir(data.Path(), {"--headless", "--autoplay", "5", "--seed", "3"}), options);
        EXPECT_EQ(played.status, 1) << played.out << played.err;
        EXPECT_EQ(Lines(played.out).size(), 6u) << played.out << played.err;
        EXPECT_EQ(Count(played.err, "cannot write the save"), 1u) << played.err;
        EXPECT_EQ(Count(played.err, "could not be written and are lost"), 1u) << played.err;
    }
    EXPECT_EQ(StoredInt(data.Path(), "CurrentLevelKey"), level);
    const RunResult again = RunHuelink(DataDir(data.Path(), {"--headless", "--autoplay", "1", "--seed", "3"}), options);
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(again.err, "");
    EXPECT_EQ(StoredInt(data.Path(), "CurrentLevelKey"), level + 1);
}

// Values kept while the save was locked are written when a signal stops the
// game: the stored level and coins hold every level the game reported.
class KeptValuesAtASignal : public testing::TestWithParam<int> {};

TEST_P(KeptValuesAtASignal, AreWrittenBeforeTheGameEnds) {
    const TempFolder data;
    MakeSave(data.Path(), false);
    const int level = StoredInt(data.Path(), "CurrentLevelKey");
    const int money = StoredInt(data.Path(), "MoneyAmountKey");
    RunOptions options;
    options.timeoutSeconds = 60;
    HeldWriteLock lock(data.Path() / "save.db");
    RunningHuelink game(DataDir(data.Path(), {"--headless", "--autoplay", "50", "--seed", "3"}), options);
    ASSERT_TRUE(game.WaitForLine(" won in ")) << game.Err();
    // Stopped while the lock goes and the signal comes, so that the game
    // sees both at once.
    game.Signal(SIGSTOP);
    int stopped = 0;
    ::waitpid(game.Pid(), &stopped, WUNTRACED);
    lock.Release();
    game.Signal(GetParam());
    game.Signal(SIGCONT);
    EXPECT_EQ(game.Wait(), 128 + GetParam()) << game.Printed() << game.Err();
    EXPECT_EQ(Count(game.Err(), "could not be written"), 0u) << game.Err();

    int won = 0;
    for (const std::string& line : Lines(game.Printed())) {
        won += line.find(" won in ") != std::string::npos ? 1 : 0;
    }
    // The level in play at the stop may have been won before it was reported.
    const int stored = StoredInt(data.Path(), "CurrentLevelKey");
    EXPECT_GE(stored, level + won) << game.Printed();
    EXPECT_LE(stored, level + won + 1) << game.Printed();
    EXPECT_GE(StoredInt(data.Path(), "MoneyAmountKey"), money + PrintedCoins(game.Printed())) << game.Printed();
}

INSTANTIATE_TEST_SUITE_P(Signals, KeptValuesAtASignal, testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const testing::TestParamInfo<int>& param) {
                             return std::string("SIG") + sigabbrev_np(param.param);
                         });

// A copy of the game whose content, read from beside it, has `broken` (a
// path under the content folder) replaced by text that is not content.
class GameWithBrokenContent {
public:
    GameWithBrokenContent(const fs::path& broken) {
        const fs::path content = fs::path(HUELINK_SOURCE_DIR) / "content";
        fs::create_directories(_root.Path() / "bin");
        fs::copy_file(HUELINK_BINARY, Binary());
        // Every folder on the way to the broken file is a folder of its own;
        // all else is linked to the real content.
        fs::path made = _root.Path() / "share" / "huelink";
        fs::path real = content;
        for (const fs::path& part : broken) {
            fs::create_directories(made);
            for (const auto& entry : fs::directory_iterator(real)) {
                if (entry.path().filename() != part) {
                    fs::create_symlink(entry.path(), made / entry.path().filename());
                }
            }
            made /= part;
            real /= part;
        }
        WriteFile(made, "not content at all");
    }

    std::string Binary() const { return (_root.Path() / "bin" / "huelink").string(); }

private:
    TempFolder _root;
};

// Values kept while the save was locked are written, or said lost, also
// when a content error ends the game in play.
TEST(KeptValuesAtAContentError, AreWrittenOrSaidLostBeforeTheGameEnds) {
    const TempFolder data;
    {
        std::ostringstream log;
        hl::OpenSaveDatabase(data.Path(), log);  // a new save, nothing in it yet
    }
    const GameWithBrokenContent game("Prefabs/Levels/1/Step0.json");
    RunOptions options;
    options.binary = game.Binary();
    options.timeoutSeconds = 60;
    const HeldWriteLock lock(data.Path() / "save.db");
    const RunResult played = RunHuelink(DataDir(data.Path(), {"--headless"}), options);
    EXPECT_EQ(played.status, 1) << played.err;
    EXPECT_NE(played.err.find("Prefabs/Levels/1/Step0"), std::string::npos) << played.err;
    EXPECT_EQ(Count(played.err, "saved values could not be written and are lost"), 1u) << played.err;
}

// One game per save: a second game on the same data folder says so in one
// line and ends with status 1; the listings work beside the running game.
TEST(OneGamePerSave, ASecondGameOnTheSameSaveStops) {
    const TempFolder data;
    MakeSave(data.Path(), false);
    RunOptions options;
    options.timeoutSeconds = 120;
    RunningHuelink first(DataDir(data.Path(), {"--headless", "--autoplay", "100000", "--seed", "4"}), options);
    ASSERT_TRUE(first.WaitForLine(" won in ")) << first.Err();

    for (const std::vector<std::string>& second :
         {std::vector<std::string>{"--headless"}, std::vector<std::string>{"--headless", "--autoplay", "2"}}) {
        const RunResult run = RunHuelink(DataDir(data.Path(), second), options);
        EXPECT_EQ(run.status, 1) << run.out << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(Lines(run.err).size(), 1u) << run.err;
        EXPECT_NE(run.err.find("in use by another running game"), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(data.Path().string()), std::string::npos) << run.err;
    }
    const RunResult store = RunHuelink(DataDir(data.Path(), {"--print-store"}), options);
    EXPECT_EQ(store.status, 0) << store.err;
    EXPECT_EQ(store.err, "");
    EXPECT_NE(store.out.find("CurrentLevelKey\tint\t"), std::string::npos) << store.out;
    const RunResult reminders = RunHuelink(DataDir(data.Path(), {"--print-notifications"}), options);
    EXPECT_EQ(reminders.status, 0) << reminders.err;
    EXPECT_EQ(reminders.err, "");
    EXPECT_EQ(Count(reminders.out, "scheduled\t"), 5u) << reminders.out;
    const RunResult design = RunHuelink({"--print-level", "5"}, options);
    EXPECT_EQ(design.status, 0) << design.err;

    first.Signal(SIGTERM);
    EXPECT_EQ(first.Wait(), 128 + SIGTERM) << first.Err();
    const RunResult after = RunHuelink(DataDir(data.Path(), {"--headless"}), options);
    EXPECT_EQ(after.status, 0) << after.err;
    EXPECT_EQ(after.err, "");
}

// Saved texts are listed escaped, each reminder on its one line.
TEST(PrintNotifications, SavedTextIsEscaped) {
    const TempFolder data;
    MakeSave(data.Path(), false);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((data.Path() / "save.db").c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "UPDATE scheduled_notifications SET text = 'a' || char(0) || 'b' || char(10) || 'c' || "
                           "char(9) || 'd' || char(27) || '[31m\\e'",
                           nullptr, nullptr, nullptr),
              SQLITE_OK)
        << sqlite3_errmsg(db);
    sqlite3_close(db);
    const RunResult listed = RunHuelink(DataDir(data.Path(), {"--print-notifications"}));
    ASSERT_EQ(listed.status, 0) << listed.err;
    const std::vector<std::string> lines = Lines(listed.out);
    ASSERT_EQ(lines.size(), 6u) << listed.out;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].rfind("scheduled\t", 0), 0u) << lines[i];
        EXPECT_EQ(lines[i].substr(lines[i].rfind('\t') + 1), "a\\x00b\\nc\\td\\x1B[31m\\\\e") << lines[i];
    }
}

}  // namespace
