#pragma once
// The few ways the game touches its own files in the data folder, each made
// safe against what can be planted there or go wrong on the way:
//
//   ReadRegularFile   reads a whole file, but only a plain file (never a FIFO
//                     that would block start-up, a device or a symbolic link)
//                     and only up to a size limit; says why it could not.
//   WriteAtomically   writes a temporary file opened exclusively and never
//                     through a symbolic link, flushes it to disk and renames
//                     it over the target; on any failure nothing is left
//                     behind and the old file is untouched.
//   OpenForAppend     the log and the analytics file: appended, never through
//                     a symbolic link, created private.
//   KeepCopy          a hard link of a file under a second name, replaced
//                     atomically (the preference store's last good copy).
//
// Everything the game creates is private to the user: files 0600, folders 0700.

#include <cstdio>
#include <filesystem>
#include <string>

namespace engine {

constexpr unsigned kPrivateFileMode = 0600;
constexpr unsigned kPrivateFolderMode = 0700;

struct FileRead {
    enum class Status { Ok, Missing, NotARegularFile, TooLarge, Unreadable };
    Status status = Status::Missing;
    std::string text;
    std::string error;  // why not, for the log
    bool ok() const { return status == Status::Ok; }
};

FileRead ReadRegularFile(const std::filesystem::path& path, std::size_t maximumBytes);

// False with the reason in error; the target is then as it was.
[[nodiscard]] bool WriteAtomically(const std::filesystem::path& path, const std::string& text, std::string& error);

// nullptr when the file cannot be opened safely (the reason is logged once by the caller).
std::FILE* OpenForAppend(const std::filesystem::path& path);

// Replaces copy with a hard link to the file at path; false when the file
// system cannot (the copy is then as it was).
bool KeepCopy(const std::filesystem::path& path, const std::filesystem::path& copy);

// Creates the folder and its missing parents, the ones it creates private.
bool CreatePrivateDirectories(const std::filesystem::path& folder, std::string& error);

}  // namespace engine
