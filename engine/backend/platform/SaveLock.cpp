/*
 * Holds the save through a flock on an open descriptor that lives as long as the SaveLock object.
 */
#include "engine/backend/platform/SaveLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace hl {

std::unique_ptr<SaveLock> SaveLock::TryHold(const std::filesystem::path& dataFolder) {
    const std::filesystem::path file = dataFolder / "save.lock";
    // O_CLOEXEC keeps programs started by the game from inheriting the descriptor, which would
    // hold the lock after the game ends.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (fd < 0) {
        throw std::system_error(errno, std::generic_category(), file.string());
    }
    int error = 0;
    do {
        // Errno is copied at once, since the close below may overwrite it.
        error = ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? 0 : errno;
    } while (error == EINTR);
    // A folder whose file system takes no locks: the game plays without the hold.
    if (error == 0 || error == ENOLCK || error == EOPNOTSUPP) {
        return std::unique_ptr<SaveLock>(new SaveLock(fd));
    }
    ::close(fd);
    if (error == EWOULDBLOCK) {
        return nullptr;
    }
    throw std::system_error(error, std::generic_category(), file.string());
}

// Closing lets the lock go; the file stays.
SaveLock::~SaveLock() { ::close(_fd); }

}  // namespace hl
