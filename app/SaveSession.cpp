/*
 * Opens the save database and puts it behind the engine's global store and notifications, either
 * for a game that writes or for a listing that only reads. A game calls OpenSaveToPlay and then
 * hands the store in PlayedSave to PlayWithSave, and the PlayedSave must outlive that call.
 * PlayWithSave makes the last attempt to write kept values, which has to happen before the store
 * is taken down.
 */
#include "SaveSession.h"

#include <chrono>
#include <exception>
#include <iostream>
#include <stdexcept>
#include <system_error>

#include "engine/backend/platform/NotificationsSqlite.h"
#include "engine/backend/platform/SaveDatabase.h"
#include "engine/backend/platform/SqliteError.h"
#include "engine/backend/platform/SqliteKeyValueStore.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/MemoryKeyValueStore.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/NotificationsRecording.h"

namespace huelink {

namespace {

// Another program's lock on the save stops a frame for no longer than this;
// the write is kept and tried again.
constexpr std::chrono::milliseconds kLockWaitInPlay{5};

// The values still kept are written; false after one line when they cannot be.
bool WriteKeptValues(hl::RetryingKeyValueStore& store) {
    if (store.Flush()) {
        return true;
    }
    std::cerr << "huelink: " << store.PendingCount() << " saved values could not be written and are lost\n";
    return false;
}

}  // namespace

PlayedSave::~PlayedSave() {
    // This body runs before the members are destroyed, so the global store and notifications are
    // replaced while `hold` still keeps other games out. A null `store` means that nothing was
    // installed.
    if (store) {
        hl::SetStore(nullptr);
        hl::SetNotifications(nullptr);
    }
}

bool OpenSaveToPlay(const std::filesystem::path& folder, PlayedSave& save) {
    try {
        hl::CreateDataFolder(folder);
        // The hold comes before the database is opened, so a second game turns back without
        // opening it.
        save.hold = hl::SaveLock::TryHold(folder);
        if (!save.hold) {
            std::cerr << "huelink: the save in " << folder.string() << " is in use by another running game\n";
            return false;
        }
        const auto database = hl::OpenSaveDatabase(folder, std::cerr);
        // Set once the database is open, so the short wait governs play and not the opening. At 60
        // frames a second a frame lasts about 16.7 ms, of which one wait takes at most 5.
        database->SetLockWait(kLockWaitInPlay);
        auto store =
            std::make_unique<hl::RetryingKeyValueStore>(std::make_unique<hl::SqliteKeyValueStore>(database), std::cerr);
        // The pointer is taken before ownership moves to the engine. If a later step throws, it
        // also tells the destructor to clean up.
        save.store = store.get();
        hl::SetStore(std::move(store));
        hl::SetNotifications(std::make_unique<hl::SqliteNotifications>(database, std::cerr));
        return true;
    } catch (const std::exception& error) {
        std::cerr << "huelink: cannot open the save in " << folder.string() << ": " << error.what() << '\n';
        return false;
    }
}

bool OpenSaveToRead(const std::filesystem::path& folder) {
    std::shared_ptr<hl::SqliteDatabase> database;
    try {
        std::error_code error;
        // A missing folder passes; only something else under that name, such as a plain file, is
        // refused.
        if (std::filesystem::exists(folder, error) && !std::filesystem::is_directory(folder, error)) {
            throw std::runtime_error("not a folder");
        }
        database = hl::OpenSaveDatabaseToRead(folder, std::cerr);
    } catch (const std::exception& error) {
        std::cerr << "huelink: cannot read the save in " << folder.string() << ": " << error.what() << '\n';
        return false;
    }
    // These in-memory versions stay in use when there is no database or when a constructor below
    // throws, since the assignment then never happens.
    std::unique_ptr<hl::KeyValueStore> store = std::make_unique<hl::MemoryKeyValueStore>();
    std::unique_ptr<hl::NotificationCenter> center = std::make_unique<hl::RecordingNotifications>();
    if (database) {
        // A save of an earlier version may lack a table: that part reads as empty.
        try {
            store = std::make_unique<hl::SqliteKeyValueStore>(database);
        } catch (const hl::SqliteError&) {
        }
        // A try of its own, so that a missing table for one part does not cost the other.
        try {
            center = std::make_unique<hl::SqliteNotifications>(database, std::cerr);
        } catch (const hl::SqliteError&) {
        }
    }
    hl::SetStore(std::move(store));
    hl::SetNotifications(std::move(center));
    return true;
}

int PlayWithSave(hl::RetryingKeyValueStore& store, const std::function<int()>& play) {
    int status = 0;
    try {
        status = play();
    } catch (...) {
        // The original failure matters more than the outcome of this write, so the result is
        // dropped and the exception goes on unchanged.
        WriteKeptValues(store);
        throw;
    }
    return WriteKeptValues(store) ? status : 1;
}

}  // namespace huelink
