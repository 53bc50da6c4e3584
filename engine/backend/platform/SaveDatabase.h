#pragma once

#include <filesystem>
#include <memory>
#include <ostream>

#include "engine/backend/platform/SqliteDatabase.h"

namespace hl {

// The save file "save.db" in `dataFolder`, which is made owner-only when
// missing. It holds the tables of every service that keeps data in it.
// See SqliteDatabase::Open for what happens to an unusable file.
std::shared_ptr<SqliteDatabase> OpenSaveDatabase(const std::filesystem::path& dataFolder, std::ostream& log);

// The same save opened only to read it, beside a game that may be playing
// on it; nothing in the folder is made or changed. Null when there is no
// save, or (said on `log`) it is not a usable one.
std::shared_ptr<SqliteDatabase> OpenSaveDatabaseToRead(const std::filesystem::path& dataFolder, std::ostream& log);

// The name of the save file inside the data folder.
const char* SaveFileName();

}  // namespace hl
