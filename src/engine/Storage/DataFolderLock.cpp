/*
 * Takes an exclusive, non-blocking flock on a file in the folder and keeps its descriptor open as
 * the sign of ownership.
 */
#include "engine/Storage/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/Storage/SafeFile.h"

namespace engine {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    const std::filesystem::path path = folder / "hearthglow.lock";
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, kPrivateFileMode);
    if (fd < 0) {
        mError = "cannot open '" + path.string() + "': " + std::strerror(errno);
        return;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Reads errno before close can overwrite it; EWOULDBLOCK means the lock is held through
        // another open of the file.
        mHeldElsewhere = errno == EWOULDBLOCK;
        mError = mHeldElsewhere ? "another copy of the game is running with the data folder '" + folder.string() + "'"
                                : "cannot lock '" + path.string() + "': " + std::strerror(errno);
        ::close(fd);
        return;
    }
    mFd = fd;
}

DataFolderLock::~DataFolderLock() {
    // Closing gives up the lock; the file itself stays.
    if (mFd >= 0) ::close(mFd);
}

}  // namespace engine
