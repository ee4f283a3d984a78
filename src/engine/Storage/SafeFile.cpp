/*
 * Wraps POSIX file calls so that callers get a status or a reason string instead of errno. Reading
 * and appending share one pattern: open with flags that neither follow a link nor block, then
 * check the type on the descriptor itself, so a swap of the name in between changes nothing.
 * Writing and copying share another: build the new entry beside the target under a ".tmp" name,
 * then rename it into place. The functions hold no state in memory, and two calls for the same
 * target would use the same temporary name.
 */
#include "engine/Storage/SafeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace engine {
namespace {

// Reads errno, so it has to be called before any later system call, such as a close, can overwrite
// the cause.
std::string Reason(const char* what, const std::filesystem::path& path) {
    return std::string(what) + " '" + path.string() + "': " + std::strerror(errno);
}

// A single write may take only part of the data, so the loop moves on by what was accepted; a call
// interrupted by a signal is repeated.
bool WriteAll(int fd, const std::string& text) {
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

void SyncFolder(const std::filesystem::path& folder) {
    // A bare file name has an empty parent path, which stands for the current folder.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

FileRead ReadRegularFile(const std::filesystem::path& path, std::size_t maximumBytes) {
    FileRead read;
    // Non-blocking, so that a FIFO planted under the name cannot stall the open.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // Status keeps its default, Missing, and error stays empty, so a caller can tell a first
        // run from a failure.
        if (errno == ENOENT) return read;
        // With O_NOFOLLOW, a symbolic link as the last path component makes open fail with ELOOP.
        read.status = errno == ELOOP ? FileRead::Status::NotARegularFile : FileRead::Status::Unreadable;
        read.error = Reason("cannot open", path);
        return read;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        read.status = FileRead::Status::NotARegularFile;
        read.error = "'" + path.string() + "' is not a plain file";
        ::close(fd);
        return read;
    }
    // Refuses an oversized file before reading any of it; a file of exactly maximumBytes is
    // accepted.
    if (static_cast<std::size_t>(info.st_size) > maximumBytes) {
        read.status = FileRead::Status::TooLarge;
        read.error = "'" + path.string() + "' holds " + std::to_string(info.st_size) + " bytes, more than " +
                     std::to_string(maximumBytes);
        ::close(fd);
        return read;
    }
    std::vector<char> buffer(64 * 1024);
    for (;;) {
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            read.status = FileRead::Status::Unreadable;
            read.error = Reason("cannot read", path);
            ::close(fd);
            return read;
        }
        if (got == 0) break;
        // When a later read fails, the part gathered so far stays in text, so callers must look at
        // ok() first.
        read.text.append(buffer.data(), static_cast<std::size_t>(got));
        if (read.text.size() > maximumBytes) {  // it grew while being read
            read.status = FileRead::Status::TooLarge;
            read.error = "'" + path.string() + "' is larger than " + std::to_string(maximumBytes) + " bytes";
            ::close(fd);
            return read;
        }
    }
    ::close(fd);
    read.status = FileRead::Status::Ok;
    return read;
}

bool WriteAtomically(const std::filesystem::path& path, const std::string& text, std::string& error) {
    std::filesystem::path temporary = path;
    // The temporary file sits in the target's own folder because rename cannot cross file systems.
    temporary += ".tmp";
    // A temporary file left by a crash, or planted (a symbolic link), goes
    // first; unlink removes a link itself, never what it points to.
    ::unlink(temporary.c_str());
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kPrivateFileMode);
    if (fd < 0) {
        error = Reason("cannot create", temporary);
        return false;
    }
    const bool written = WriteAll(fd, text);
    // The flush comes before the rename; otherwise the new name could reach the disk ahead of its
    // contents.
    const bool synced = written && ::fsync(fd) == 0;
    if (!written || !synced) error = Reason(written ? "cannot flush" : "cannot write", temporary);
    // A close error is reported only when nothing failed earlier, which keeps the first reason in
    // error.
    if (::close(fd) != 0 && written && synced) {
        error = Reason("cannot close", temporary);
        ::unlink(temporary.c_str());
        return false;
    }
    if (!written || !synced) {
        ::unlink(temporary.c_str());
        return false;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        error = Reason("cannot replace", path);
        ::unlink(temporary.c_str());
        return false;
    }
    // The rename is a change to the folder, so the folder is flushed too; a failure here does not
    // turn the result to false.
    SyncFolder(path.parent_path());
    return true;
}

std::FILE* OpenForAppend(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                          kPrivateFileMode);
    if (fd < 0) return nullptr;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    std::FILE* file = ::fdopen(fd, "a");
    // Once fdopen succeeds the stream owns the descriptor and fclose releases it; only on failure
    // is it closed here.
    if (file == nullptr) ::close(fd);
    return file;
}

bool KeepCopy(const std::filesystem::path& path, const std::filesystem::path& copy) {
    std::filesystem::path fresh = copy;
    fresh += ".tmp";
    ::unlink(fresh.c_str());
    // Both names now share one file on disk. The copy keeps the old contents only because
    // WriteAtomically puts a new file under path; writing to path in place would change the copy
    // as well.
    if (::link(path.c_str(), fresh.c_str()) != 0) return false;
    if (::rename(fresh.c_str(), copy.c_str()) != 0) {
        ::unlink(fresh.c_str());
        return false;
    }
    return true;
}

bool CreatePrivateDirectories(const std::filesystem::path& folder, std::string& error) {
    if (folder.empty()) return true;
    std::error_code code;
    if (std::filesystem::is_directory(folder, code)) return true;
    const std::filesystem::path parent = folder.parent_path();
    // Parents come first: for "a/b/c" the recursion makes "a", then "a/b". The root is its own
    // parent, and the comparison ends the recursion there.
    if (!parent.empty() && parent != folder && !CreatePrivateDirectories(parent, error)) return false;
    // EEXIST is accepted because the folder may appear between the check above and this call.
    if (::mkdir(folder.c_str(), kPrivateFolderMode) != 0 && errno != EEXIST) {
        error = Reason("cannot create the folder", folder);
        return false;
    }
    return true;
}

}  // namespace engine
