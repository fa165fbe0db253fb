#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace fizz {

// Files in this process's memory alone, which SQLite opens through the file system of the name `Vfs`, for reading
// copies of files that must be left as they are: nothing of them is ever on a disk, so a full disk or temporary folder
// does not keep them from being made, and a process killed while it reads them leaves nothing behind. They have no
// index of shared memory beside them: a connection takes the exclusive locking mode before it first reads one, which
// keeps the index of a write-ahead log in its own memory.
class MemoryFolder {
public:
    static constexpr const char* Vfs = "fizz-memory";

    MemoryFolder();
    // Its files go with it; none may be open then.
    ~MemoryFolder();
    MemoryFolder(const MemoryFolder&) = delete;
    MemoryFolder& operator=(const MemoryFolder&) = delete;

    // Copies a file on the disk in under that name, and returns the path by which SQLite finds the copy. Throws
    // StoreError, with the system's own words, when the file cannot be read.
    std::string CopyIn(const std::filesystem::path& from, std::string_view name);

private:
    std::string _prefix;
};

} // namespace fizz
