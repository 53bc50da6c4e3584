#include "engine/backend/platform/SqliteFileCheck.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <map>
#include <set>
#include <tuple>

#include "engine/backend/platform/SqliteConnection.h"
#include "engine/backend/platform/SqliteError.h"
#include "engine/backend/platform/SqliteStatement.h"

namespace hl {

const char* const kSqliteSidecarSuffixes[3] = {"-wal", "-shm", "-journal"};

namespace {

// One row of a schema: type, name, table and the statement that made it
// (none for the indexes SQLite makes itself).
struct SchemaEntry {
    std::string type;
    std::string name;
    std::string table;
    bool hasSql = false;
    std::string sql;

    bool operator<(const SchemaEntry& other) const {
        return std::tie(type, name, table, hasSql, sql) <
               std::tie(other.type, other.name, other.table, other.hasSql, other.sql);
    }
};

std::set<SchemaEntry> ReadSchema(sqlite3* db) {
    std::set<SchemaEntry> entries;
    SqliteStatement schema(db, "SELECT type, name, tbl_name, sql FROM sqlite_master");
    while (schema.Step()) {
        SchemaEntry entry;
        entry.type = schema.ColumnText(0);
        entry.name = schema.ColumnText(1);
        entry.table = schema.ColumnText(2);
        entry.hasSql = !schema.ColumnIsNull(3);
        entry.sql = schema.ColumnText(3);
        entries.insert(entry);
    }
    schema.Reset();
    return entries;
}

// What each table's statement makes in a new database: the table, its
// indexes, and SQLite's own sequence table for a table that counts its ids.
std::map<std::string, std::set<SchemaEntry>> ExpectedSchema(const std::vector<SqliteTable>& tables) {
    std::map<std::string, std::set<SchemaEntry>> expected;
    for (const SqliteTable& table : tables) {
        sqlite3* db = OpenSqliteConnection(":memory:", ":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_MEMORY);
        try {
            ExecSql(db, table.createSql);
            expected[table.name] = ReadSchema(db);
        } catch (...) {
            sqlite3_close_v2(db);
            throw;
        }
        sqlite3_close_v2(db);
    }
    return expected;
}

std::string Describe(const SchemaEntry& entry) { return entry.type + " " + entry.name; }

// Why the stored schema is not one that `tables` make; empty when it is.
// A table of ours may be missing as a whole: it is made at the opening.
std::string FindSchemaProblem(const std::set<SchemaEntry>& stored, const std::vector<SqliteTable>& tables) {
    const std::map<std::string, std::set<SchemaEntry>> expected = ExpectedSchema(tables);
    std::set<SchemaEntry> known;
    for (const auto& [name, entries] : expected) {
        known.insert(entries.begin(), entries.end());
    }
    std::set<std::string> storedNames;
    for (const SchemaEntry& entry : stored) {
        storedNames.insert(entry.name);
    }
    for (const SchemaEntry& entry : stored) {
        if (known.count(entry) != 0) {
            continue;
        }
        if (entry.type == "table" && expected.count(entry.name) != 0) {
            return "table " + entry.name + " has another layout";
        }
        for (const auto& [name, entries] : expected) {
            for (const SchemaEntry& ours : entries) {
                if (ours.name == entry.name) {
                    return Describe(entry) + " has another layout";
                }
            }
        }
        return Describe(entry) + " is not the game's";
    }
    for (const auto& [name, entries] : expected) {
        if (storedNames.count(name) == 0) {
            continue;
        }
        for (const SchemaEntry& ours : entries) {
            if (stored.count(ours) == 0) {
                return "table " + name + " lacks its " + Describe(ours);
            }
        }
    }
    return "";
}

std::string TimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

bool Exists(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

bool AnyExists(const std::filesystem::path& path) { return Exists(path) || AnySidecarExists(path); }

// A name "PATH.corrupt-TIME" that neither a file nor its sidecars take yet.
std::filesystem::path FreeAsideName(const std::filesystem::path& path) {
    const std::string base = path.string() + ".corrupt-" + TimeStamp();
    std::filesystem::path target = base;
    for (int n = 2; AnyExists(target); ++n) {
        target = base + "-" + std::to_string(n);
    }
    return target;
}

// The first bytes of a file, as many as there are up to `size`.
std::string ReadStart(const std::filesystem::path& path, const std::size_t size) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        throw SqliteError(SQLITE_CANTOPEN, path.string() + ": " + std::strerror(errno), errno);
    }
    std::string start(size, '\0');
    const ssize_t got = ::read(fd, start.data(), size);
    ::close(fd);
    start.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    return start;
}

// Why the file of an open connection cannot be used as ours; a failure that
// is neither damage nor a problem found is thrown.
std::string FindProblemIn(sqlite3* db, const std::uint32_t applicationId, const std::vector<SqliteTable>& tables) {
    try {
        SqliteStatement check(db, "PRAGMA quick_check");
        while (check.Step()) {
            if (check.ColumnText(0) != "ok") {
                // The check's report may run over lines; the message is one.
                std::string report = check.ColumnText(0);
                std::replace(report.begin(), report.end(), '\n', ' ');
                return "damaged: " + report;
            }
        }
        check.Reset();

        SqliteStatement idQuery(db, "PRAGMA application_id");
        idQuery.Step();
        const auto storedId = static_cast<std::uint32_t>(idQuery.ColumnInt(0));
        idQuery.Reset();

        const std::set<SchemaEntry> stored = ReadSchema(db);
        if (storedId == 0 && stored.empty()) {
            return "";
        }
        if (storedId != applicationId) {
            return "a database of another program";
        }
        return FindSchemaProblem(stored, tables);
    } catch (const SqliteError& error) {
        if (error.IsCorruption()) {
            return error.what();
        }
        throw;
    }
}

}  // namespace

bool HasSqliteHeader(const std::filesystem::path& path) {
    static const char kHeader[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f', 'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};
    const std::string start = ReadStart(path, sizeof kHeader);
    return start.empty() || (start.size() == sizeof kHeader && std::memcmp(start.data(), kHeader, sizeof kHeader) == 0);
}

bool KeepsWriteAheadLog(const std::filesystem::path& path) {
    // Bytes 18 and 19 of the header: the file's write and read versions, 2 for a log.
    const std::string start = ReadStart(path, 20);
    return start.size() == 20 && start[18] == 2 && start[19] == 2;
}

bool AnySidecarExists(const std::filesystem::path& path) {
    for (const char* suffix : kSqliteSidecarSuffixes) {
        if (Exists(path.string() + suffix)) {
            return true;
        }
    }
    return false;
}

sqlite3* OpenChecked(const std::filesystem::path& path, const bool withSidecars, const std::uint32_t applicationId,
                     const std::vector<SqliteTable>& tables, std::string& problem) {
    // Without a log or a journal beside it the file alone is the whole save,
    // and reading it so needs no index file, and no room for one.
    std::vector<SidecarReading> readings = {SidecarReading::FileAlone};
    if (withSidecars && (Exists(path.string() + "-wal") || Exists(path.string() + "-journal"))) {
        readings = {SidecarReading::Sidecars};
        if (Exists(path.string() + "-shm")) {
            // SQLite may have to repair the index file left by a killed
            // writer, which needs room on the disk; without room the index
            // is only read.
            readings.push_back(SidecarReading::IndexReadOnly);
        }
    }
    for (std::size_t i = 0; i < readings.size(); ++i) {
        const bool lastTry = i + 1 == readings.size();
        sqlite3* db = nullptr;
        try {
            db = OpenReadOnlySqliteConnection(path, readings[i]);
            problem = FindProblemIn(db, applicationId, tables);
            return db;
        } catch (const SqliteError& error) {
            sqlite3_close_v2(db);
            if (!lastTry && error.IsOutOfSpace()) {
                continue;
            }
            if (error.IsRefusal()) {
                throw;
            }
            problem = error.what();
            return nullptr;
        }
    }
    return nullptr;
}

std::string FindFileProblem(const std::filesystem::path& path, const bool withSidecars,
                            const std::uint32_t applicationId, const std::vector<SqliteTable>& tables) {
    std::string problem;
    sqlite3_close_v2(OpenChecked(path, withSidecars, applicationId, tables, problem));
    return problem;
}

std::filesystem::path MoveAside(const std::filesystem::path& path, const bool sidecarsOnly) {
    std::filesystem::path target = FreeAsideName(path);
    if (!sidecarsOnly) {
        std::filesystem::rename(path, target);
    }
    for (const char* suffix : kSqliteSidecarSuffixes) {
        const std::filesystem::path sidecar = path.string() + suffix;
        if (Exists(sidecar)) {
            std::filesystem::rename(sidecar, target.string() + suffix);
        }
    }
    return target;
}

std::filesystem::path MoveSidecarAside(const std::filesystem::path& path, const char* suffix) {
    std::filesystem::path target = FreeAsideName(path).string() + suffix;
    std::filesystem::rename(path.string() + suffix, target);
    return target;
}

}  // namespace hl
