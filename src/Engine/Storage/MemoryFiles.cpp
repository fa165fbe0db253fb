/*
 * Gives SQLite a file system whose files are byte vectors in one process-wide map from path to
 * bytes. A MemoryFolder registers it under the name `Vfs`, so one must exist before a connection
 * asks for that name. CopyIn then reads a disk file into the map under the folder's own prefix,
 * and SQLite reaches it by the returned path: Open ties the bytes to SQLite's file handle, and the
 * other callbacks work on them through that handle until Close.
 */
#include "Engine/Storage/MemoryFiles.h"

#include "Engine/Storage/Store.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

namespace fizz {
namespace {

using Bytes = std::vector<char>;

// Every folder's files, by their whole path. A file that SQLite has open keeps its bytes after it is removed.
struct Registry {
    // Guards the map alone: Read, Write and Truncate touch a file's bytes without it, which holds
    // only while one connection uses a file.
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<Bytes>, std::less<>> files;
};

Registry& Files()
{
    static Registry registry;
    return registry;
}

// What SQLite keeps for an open file: room of the VFS's size, in which the file is made and ended by hand.
struct OpenFile {
    // Stands first, so that the pointer SQLite hands to the callbacks is also the address of the
    // OpenFile around it.
    sqlite3_file base;
    std::shared_ptr<Bytes> bytes;
};

Bytes& BytesOf(sqlite3_file* file)
{
    return *reinterpret_cast<OpenFile*>(file)->bytes;
}

int Close(sqlite3_file* file)
{
    // SQLite owns the room and frees it, so only the destructor runs here. It drops this handle's
    // share of the bytes, which ends a file that is nameless or already deleted.
    reinterpret_cast<OpenFile*>(file)->~OpenFile();
    return SQLITE_OK;
}

// Past the end reads as zeros, as SQLite expects of a short read.
int Read(sqlite3_file* file, void* into, int amount, sqlite3_int64 offset)
{
    const Bytes& bytes = BytesOf(file);
    // Of a file of 100 bytes, 50 asked for at 80 give a start of 80 and a count of 20, and the
    // other 30 are zeroed. At offset 200 the start is held to 100 and the count is 0.
    const size_t start = std::min(size_t(offset), bytes.size());
    const size_t count = std::min(size_t(amount), bytes.size() - start);
    std::copy_n(bytes.begin() + ptrdiff_t(start), count, static_cast<char*>(into));
    if (count < size_t(amount)) {
        std::memset(static_cast<char*>(into) + count, 0, size_t(amount) - count);
        return SQLITE_IOERR_SHORT_READ;
    }
    return SQLITE_OK;
}

int Write(sqlite3_file* file, const void* from, int amount, sqlite3_int64 offset)
{
    Bytes& bytes = BytesOf(file);
    try {
        // Never shortens the file, and fills a gap with zeros: 10 bytes written at 120 into a file
        // of 100 make it 130 long, with zeros from 100 to 119. Lack of memory becomes a result
        // code, as an exception must not pass through SQLite's C code.
        bytes.resize(std::max(bytes.size(), size_t(offset) + size_t(amount)));
    } catch (const std::bad_alloc&) {
        return SQLITE_IOERR_NOMEM;
    }
    std::copy_n(static_cast<const char*>(from), amount, bytes.begin() + ptrdiff_t(offset));
    return SQLITE_OK;
}

int Truncate(sqlite3_file* file, sqlite3_int64 size)
{
    Bytes& bytes = BytesOf(file);
    // A size past the end leaves the file as it is, so this never has to allocate.
    bytes.resize(std::min(bytes.size(), size_t(size)));
    return SQLITE_OK;
}

int Sync(sqlite3_file*, int)
{
    return SQLITE_OK;
}

int FileSize(sqlite3_file* file, sqlite3_int64* size)
{
    *size = sqlite3_int64(BytesOf(file).size());
    return SQLITE_OK;
}

// No other process sees the files, and the connection that opens one holds it alone.
int Lock(sqlite3_file*, int)
{
    return SQLITE_OK;
}

int CheckReservedLock(sqlite3_file*, int* isReserved)
{
    *isReserved = 0;
    return SQLITE_OK;
}

int FileControl(sqlite3_file*, int, void*)
{
    // Tells SQLite that the request is not handled here, so that it falls back on its own
    // behaviour.
    return SQLITE_NOTFOUND;
}

int SectorSize(sqlite3_file*)
{
    return 4096;
}

int DeviceCharacteristics(sqlite3_file*)
{
    return 0;
}

// The first version has no shared memory.
constexpr sqlite3_io_methods Methods{
    .iVersion = 1,
    .xClose = Close,
    .xRead = Read,
    .xWrite = Write,
    .xTruncate = Truncate,
    .xSync = Sync,
    .xFileSize = FileSize,
    .xLock = Lock,
    .xUnlock = Lock,
    .xCheckReservedLock = CheckReservedLock,
    .xFileControl = FileControl,
    .xSectorSize = SectorSize,
    .xDeviceCharacteristics = DeviceCharacteristics,
};

// A file without a name is SQLite's own, for the length of the connection.
int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* openedFlags)
{
    // SQLite calls xClose after a failed open too, unless this is null.
    file->pMethods = nullptr;
    std::shared_ptr<Bytes> bytes;
    if (!name) {
        bytes = std::make_shared<Bytes>();
    } else {
        Registry& registry = Files();
        const std::scoped_lock lock(registry.mutex);
        // The lookup itself adds an empty entry for an unknown name. A refused open must erase it
        // again, or Access would report a file that was never made.
        std::shared_ptr<Bytes>& found = registry.files[name];
        if (!found && (flags & SQLITE_OPEN_CREATE) == 0) {
            registry.files.erase(name);
            return SQLITE_CANTOPEN;
        }
        if (!found) {
            found = std::make_shared<Bytes>();
        }
        bytes = found;
    }
    // The room is raw memory, so the object is constructed in place; assigning to it would release
    // a shared pointer that never existed.
    new (file) OpenFile{.base = {.pMethods = &Methods}, .bytes = std::move(bytes)};
    if (openedFlags) {
        *openedFlags = flags;
    }
    return SQLITE_OK;
}

int Delete(sqlite3_vfs*, const char* name, int)
{
    Registry& registry = Files();
    const std::scoped_lock lock(registry.mutex);
    registry.files.erase(name);
    return SQLITE_OK;
}

int Access(sqlite3_vfs*, const char* name, int, int* isThere)
{
    Registry& registry = Files();
    const std::scoped_lock lock(registry.mutex);
    *isThere = registry.files.contains(name);
    return SQLITE_OK;
}

int FullPathname(sqlite3_vfs*, const char* name, int room, char* path)
{
    const size_t length = std::strlen(name);
    // The room must also take the closing zero: 10 bytes hold a name of at most 9.
    if (length + 1 > size_t(room)) {
        return SQLITE_CANTOPEN;
    }
    std::memcpy(path, name, length + 1);
    return SQLITE_OK;
}

// What does not touch a file is the system's.
sqlite3_vfs& System()
{
    static sqlite3_vfs& system = *sqlite3_vfs_find(nullptr);
    return system;
}

void Register()
{
    static const bool isRegistered = [] {
        // Static, because SQLite keeps the pointer and links the structure into its list.
        static sqlite3_vfs vfs{
            .iVersion = 1,
            .szOsFile = sizeof(OpenFile),
            .mxPathname = 512,
            .zName = MemoryFolder::Vfs,
            .xOpen = Open,
            .xDelete = Delete,
            .xAccess = Access,
            .xFullPathname = FullPathname,
            .xDlOpen = [](sqlite3_vfs*, const char* name) { return System().xDlOpen(&System(), name); },
            .xDlError = [](sqlite3_vfs*, int room, char* message) { System().xDlError(&System(), room, message); },
            .xDlSym = [](sqlite3_vfs*, void* library,
                         const char* symbol) { return System().xDlSym(&System(), library, symbol); },
            .xDlClose = [](sqlite3_vfs*, void* library) { System().xDlClose(&System(), library); },
            .xRandomness = [](sqlite3_vfs*, int room,
                              char* bytes) { return System().xRandomness(&System(), room, bytes); },
            .xSleep = [](sqlite3_vfs*, int microseconds) { return System().xSleep(&System(), microseconds); },
            .xCurrentTime = [](sqlite3_vfs*, double* day) { return System().xCurrentTime(&System(), day); },
            .xGetLastError = [](sqlite3_vfs*, int room,
                                char* message) { return System().xGetLastError(&System(), room, message); },
        };
        // Finds the system's file system before this one joins the list, so that the forwarding
        // calls cannot lead back to themselves. The 0 below leaves the default as it was.
        System();
        return sqlite3_vfs_register(&vfs, 0) == SQLITE_OK;
    }();
    if (!isRegistered) {
        throw StoreError("the files in memory cannot be opened");
    }
}

} // namespace

MemoryFolder::MemoryFolder()
{
    Register();
    static std::atomic<uint64_t> count{0};
    // The closing slash matters to the destructor: without it, the prefix of folder 1 would also
    // match the files of folder 10.
    _prefix = fmt::format("/{}-{}/", Vfs, ++count);
}

MemoryFolder::~MemoryFolder()
{
    Registry& registry = Files();
    const std::scoped_lock lock(registry.mutex);
    // This also takes what SQLite made beside a copy, such as a journal, since its path begins
    // with the copy's.
    std::erase_if(registry.files, [&](const auto& file) { return file.first.starts_with(_prefix); });
}

std::string MemoryFolder::CopyIn(const std::filesystem::path& from, std::string_view name)
{
    auto bytes = std::make_shared<Bytes>();
    const int descriptor = open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        throw StoreError(std::strerror(errno));
    }
    char buffer[1 << 16];
    for (;;) {
        const ssize_t count = read(descriptor, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            // Saved first, since close may change errno.
            const int error = errno;
            close(descriptor);
            throw StoreError(std::strerror(error));
        }
        if (count == 0) {
            break;
        }
        bytes->insert(bytes->end(), buffer, buffer + count);
    }
    close(descriptor);
    std::string path = _prefix + std::string(name);
    // The lock is taken only after the disk has been read, so a slow read does not hold up other
    // threads.
    Registry& registry = Files();
    const std::scoped_lock lock(registry.mutex);
    // A second copy under the same name takes the first one's place in the map, while a handle
    // already open keeps the old bytes.
    registry.files.insert_or_assign(path, std::move(bytes));
    return path;
}

} // namespace fizz
