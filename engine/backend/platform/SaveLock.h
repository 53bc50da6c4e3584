#pragma once

#include <filesystem>
#include <memory>

namespace hl {

// A running game's hold on the save in its data folder, for as long as the
// game runs, so that no second game plays on the same save. It is a lock on
// the file "save.lock" in the folder, which the system lets go when the
// process ends, however it ends.
class SaveLock {
public:
    // The hold, or null when another process holds it. The folder must
    // exist; a lock file that cannot be made or locked throws
    // std::system_error naming it.
    static std::unique_ptr<SaveLock> TryHold(const std::filesystem::path& dataFolder);

    ~SaveLock();
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;

private:
    explicit SaveLock(int fd) : _fd(fd) {}

    int _fd;
};

}  // namespace hl
