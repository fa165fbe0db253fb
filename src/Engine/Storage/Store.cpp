#include "Engine/Storage/Store.h"

#include "Engine/Base/Log.h"
#include "Engine/Storage/StoreFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>

namespace fizz {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view SaveName = "save.db";
constexpr std::string_view GoodCopyName = "save.good.db";
// What SQLite keeps beside a file; it belongs to that file and would ruin another.
constexpr std::string_view CompanionSuffixes[] = {"-wal", "-shm", "-journal"};

fs::path WithSuffix(fs::path path, std::string_view suffix)
{
    return path += suffix;
}

fs::path UnusedAsidePath(const fs::path& folder)
{
    for (int number = 1;; ++number) {
        fs::path path = folder / fmt::format("save.damaged-{}.db", number);
        if (!fs::exists(path)) {
            return path;
        }
    }
}

fs::path MoveAside(const fs::path& path)
{
    const fs::path aside = UnusedAsidePath(path.parent_path());
    for (const std::string_view suffix : CompanionSuffixes) {
        if (fs::exists(WithSuffix(path, suffix))) {
            fs::rename(WithSuffix(path, suffix), WithSuffix(aside, suffix));
        }
    }
    fs::rename(path, aside);
    return aside;
}

} // namespace

// The system drops the lock with the process, however that ends.
class Store::FolderLock {
public:
    explicit FolderLock(const fs::path& folder) : _descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        if (_descriptor < 0) {
            throw std::system_error(errno, std::generic_category());
        }
        if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0) {
            close(_descriptor);
            throw StoreError("the game is already running there; close the other one first");
        }
    }
    ~FolderLock() { close(_descriptor); }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Makes a renaming in the folder outlast a power cut.
    void Sync() const { fsync(_descriptor); }

private:
    int _descriptor;
};

fs::path Store::DefaultFolder()
{
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) {
        return fs::path(data) / "fizz";
    }
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/fizz";
}

Store::Store(const fs::path& folder) : _folder(folder)
{
    const fs::path save = folder / SaveName;
    try {
        fs::create_directories(folder);
        _lock = std::make_unique<FolderLock>(folder);
        if (!TryRead(save)) {
            if (TryRead(folder / GoodCopyName)) {
                log::Warning("The save was restored from {}", GoodCopyName);
            }
            WriteCopy(save);
        }
        _file = std::make_unique<StoreFile>(save);
    } catch (const std::runtime_error& error) {
        throw StoreError(fmt::format("Cannot use the save in {}: {}", folder.string(), error.what()));
    }
    RenewGoodCopy();
}

Store::~Store() = default;

bool Store::TryRead(const fs::path& path)
{
    if (!fs::exists(path)) {
        return false;
    }
    try {
        _values = StoreFile::Read(path);
        return true;
    } catch (const DamagedStoreError& error) {
        const fs::path aside = MoveAside(path);
        log::Warning("{} cannot be read ({}); it is kept as {}", path.string(), error.what(), aside.string());
        return false;
    }
}

// Made under another name first, so that a half-written file never stands where a whole one is expected.
void Store::WriteCopy(const fs::path& path) const
{
    const fs::path draft = WithSuffix(path, ".new");
    StoreFile::Create(draft, _values);
    for (const std::string_view suffix : CompanionSuffixes) {
        fs::remove(WithSuffix(path, suffix));
    }
    fs::rename(draft, path);
    _lock->Sync();
}

template <class T>
T Store::Get(std::string_view key, T fallback) const
{
    const auto found = _values.find(key);
    const T* value = found == _values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

std::string Store::GetString(std::string_view key, std::string fallback) const
{
    return Get(key, std::move(fallback));
}

int Store::GetInt(std::string_view key, int fallback) const
{
    return int(Get<int64_t>(key, fallback));
}

float Store::GetFloat(std::string_view key, float fallback) const
{
    return float(Get<double>(key, fallback));
}

void Store::Set(std::string_view key, Value value)
{
    const auto found = _values.find(key);
    if (found == _values.end() || found->second != value) {
        _values.insert_or_assign(std::string(key), std::move(value));
        _changedKeys.emplace(key);
    }
}

void Store::Remove(std::string_view key)
{
    if (_values.erase(std::string(key))) {
        _changedKeys.emplace(key);
    }
}

void Store::RemoveAll()
{
    for (const auto& [key, value] : _values) {
        _changedKeys.insert(key);
    }
    _values.clear();
}

bool Store::Flush()
{
    try {
        if (HasUnflushedChanges()) {
            _file->Write(_changedKeys, _values);
            _changedKeys.clear();
        }
        return true;
    } catch (const StoreError& error) {
        log::Warning("The game could not be saved, and will try again: {}", error.what());
        return false;
    }
}

void Store::RenewGoodCopy()
{
    try {
        WriteCopy(_folder / GoodCopyName);
    } catch (const std::runtime_error& error) {
        log::Warning("The copy of the save could not be renewed: {}", error.what());
    }
}

void Store::SetCopyAside()
{
    try {
        const fs::path aside = UnusedAsidePath(_folder);
        WriteCopy(aside);
        log::Warning("The save as it was found is kept as {}", aside.string());
    } catch (const std::runtime_error& error) {
        log::Warning("No copy of the save could be set aside: {}", error.what());
    }
}

} // namespace fizz
