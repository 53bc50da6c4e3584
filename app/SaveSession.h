#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/backend/platform/SaveLock.h"
#include "engine/platform/RetryingKeyValueStore.h"

namespace huelink {

// The save of a game in play: held for as long as the game runs, its store
// and reminder schedule behind hl::Store() and hl::Notifications(). At its
// end the save is closed before the hold is let go.
struct PlayedSave {
    PlayedSave() = default;
    ~PlayedSave();
    PlayedSave(const PlayedSave&) = delete;
    PlayedSave& operator=(const PlayedSave&) = delete;

    std::unique_ptr<hl::SaveLock> hold;
    hl::RetryingKeyValueStore* store = nullptr;
};

// Opens the save in `folder` for a game. False after one line on stderr when
// another running game holds it, or it cannot be opened.
bool OpenSaveToPlay(const std::filesystem::path& folder, PlayedSave& save);

// Puts the save in `folder` behind hl::Store() and hl::Notifications() only
// to read it, beside a game that may be playing on it: nothing in the folder
// is made or changed. A missing or unusable save reads as empty (the latter
// said on stderr). False after one line when `folder` is not a folder or
// the save cannot be read.
bool OpenSaveToRead(const std::filesystem::path& folder);

// Runs `play` and returns its status, once the values that the save refused
// during play were written a last time, however play ends: a failure that
// escapes it is thrown on after the writing. Status 1 when values are lost.
int PlayWithSave(hl::RetryingKeyValueStore& store, const std::function<int()>& play);

}  // namespace huelink
