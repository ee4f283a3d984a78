#pragma once
// One running game per data folder. Two copies of the game on one folder
// would each write their whole store at every dawn and undo each other's
// progress, so the first copy holds an exclusive lock on "hearthglow.lock"
// for as long as it runs; the operating system drops it when the process
// ends, however it ends (a crash or a kill leaves no stale lock behind).

#include <filesystem>
#include <string>

namespace engine {

class DataFolderLock {
public:
    // Tries to take the folder's lock; held() tells whether it was taken.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    bool held() const { return mFd >= 0; }
    // Why the lock is not held: another copy runs, or the file could not be made.
    const std::string& error() const { return mError; }
    bool heldByAnotherCopy() const { return mHeldElsewhere; }

private:
    int mFd = -1;
    bool mHeldElsewhere = false;
    std::string mError;
};

}  // namespace engine
