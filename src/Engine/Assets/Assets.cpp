/*
 * Content is found in one of two ways: files are read from a folder on each request, and
 * code-built objects are looked up in a map by address and exact type. Deferred loads wrap the
 * same lookups in a job on the engine's queue, so misses are logged there as well. The returned
 * handle shares one flag with that job, and routines wait on the flag.
 */
#include "Engine/Assets/Assets.h"

#include "Engine/Base/Jobs.h"
#include "Engine/Base/Log.h"
#include "Engine/Engine.h"

#include <fstream>
#include <sstream>

namespace fizz {
namespace {

namespace fs = std::filesystem;

// Beside the program in a build folder, under share/ in an installation.
fs::path ShippedContent()
{
    // This link names the running binary, so the working directory plays no part. A program at
    // /usr/bin/game looks in /usr/share/fizz/content first.
    const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path installed = programFolder.parent_path() / "share/fizz/content";
    return fs::is_directory(installed) ? installed : programFolder / "content";
}

} // namespace

Wait Load::ToWait() const
{
    // The lambda copies the shared flag, so the wait outlives the Load it came from.
    return WaitUntil([isDone = _isDone] { return *isDone; });
}

Assets::Assets(fs::path folder) : _folder(folder.empty() ? ShippedContent() : std::move(folder)) {}

bool Assets::Exists(std::string_view address) const
{
    std::error_code ignored;
    // With the error code, a failing file query counts as false instead of throwing.
    return _objects.contains(address) || fs::is_regular_file(PathOf(address), ignored);
}

std::optional<std::string> Assets::Read(std::string_view address) const
{
    std::ifstream file(PathOf(address), std::ios::binary);
    if (!file) {
        log::Error("No asset at \"{}\"", address);
        return std::nullopt;
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

Load Assets::LoadFile(std::string address, Callback<const std::string*> done)
{
    return Later([this, address = std::move(address), done = std::move(done)] {
        const std::optional<std::string> bytes = Read(address);
        // The pointer refers to a local, so the receiver must copy the bytes it wants to keep.
        done(bytes ? &*bytes : nullptr);
    });
}

void Assets::RegisterTemplate(std::string address, Template build)
{
    Register(std::move(address), std::make_shared<Template>(std::move(build)));
}

void* Assets::Find(std::string_view address, const std::type_info& type) const
{
    const auto found = _objects.find(address);
    // An object registered under another type counts as missing, which is what makes the cast in
    // Get valid.
    if (found == _objects.end() || *found->second.type != type) {
        log::Error("No asset at \"{}\"", address);
        return nullptr;
    }
    return found->second.object.get();
}

Load Assets::Later(Callback<> complete)
{
    Load load;
    Engine::Get().jobs().Post([isDone = load._isDone, complete = std::move(complete)] {
        complete();
        *isDone = true;
    });
    return load;
}

} // namespace fizz
