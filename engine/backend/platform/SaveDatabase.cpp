/*
 * Ties the save file's name, its application id and its tables together, so that opening to write
 * and opening to read check the file against the same description.
 */
#include "engine/backend/platform/SaveDatabase.h"

#include "engine/backend/platform/NotificationsSqlite.h"
#include "engine/backend/platform/SqliteKeyValueStore.h"
#include "engine/platform/DataFolder.h"

namespace hl {

namespace {

// Marks our files ("HLNK"), so that a database of another program is not taken for ours.
const std::uint32_t kApplicationId = 0x484C4E4B;

// A service that keeps data in the save adds its tables here; opening to write creates those that
// the file lacks.
std::vector<SqliteTable> SaveTables() {
    std::vector<SqliteTable> tables = {SqliteKeyValueStore::Table()};
    for (const SqliteTable& table : SqliteNotifications::Tables()) {
        tables.push_back(table);
    }
    return tables;
}

}  // namespace

const char* SaveFileName() { return "save.db"; }

std::shared_ptr<SqliteDatabase> OpenSaveDatabase(const std::filesystem::path& dataFolder, std::ostream& log) {
    // The folder comes first, as opening the database makes the file but not its folder.
    CreateDataFolder(dataFolder);
    return SqliteDatabase::Open(dataFolder / SaveFileName(), kApplicationId, SaveTables(), log);
}

std::shared_ptr<SqliteDatabase> OpenSaveDatabaseToRead(const std::filesystem::path& dataFolder, std::ostream& log) {
    return SqliteDatabase::OpenToRead(dataFolder / SaveFileName(), kApplicationId, SaveTables(), log);
}

}  // namespace hl
