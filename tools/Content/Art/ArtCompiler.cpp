/*
 * Turns SVG sheets into packed PNG files and an index of them. Compile plans a job for each sheet,
 * bakes the jobs that the last index cannot answer, stores their images and checks the names over
 * all sheets. A job with a null entry is one to bake; the others carry their old entry through
 * unchanged. New image files are written before the index that names them, and old ones are
 * removed after it, so a build that stops midway leaves an index whose files are still there.
 */
#include "Content/Art/ArtCompiler.h"

#include "Content/Art/Sheet.h"
#include "Engine/Base/Json.h"
#include "Engine/Render/SpriteLibrary.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <future>
#include <set>
#include <sstream>
#include <thread>

namespace fizz::art {
namespace {

namespace fs = std::filesystem;

// Raise it when the same sources are to give other output.
constexpr int BakeVersion = 1;

struct SheetJob {
    fs::path source;
    std::string atlas;
    // The address of its images. It holds a digest of all they were made from, so that a file of that name is up to
    // date, and an index never describes another file than its own.
    std::string address;
    // Its entry in the index; null until it is baked.
    Json entry;
    // Both stay empty for a sheet that is up to date. Otherwise images[i][level] is the PNG of
    // symbols[i] at ArtScales[level].
    std::vector<Symbol> symbols;
    std::vector<std::array<std::string, ArtScales.size()>> images;
};

// Empty when there is no such file.
std::string ReadFile(const fs::path& path)
{
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return std::move(bytes).str();
}

// An interrupted build leaves no half-written file.
void WriteFile(const fs::path& path, const std::string& bytes)
{
    fs::create_directories(path.parent_path());
    const fs::path draft = path.string() + ".new";
    // The flush brings a failed write to light here; the stream's destructor would swallow it.
    if (!(std::ofstream(draft, std::ios::binary) << bytes << std::flush)) {
        throw ArtError("cannot write " + draft.string());
    }
    fs::rename(draft, path);
}

// Runs the work and puts the sheet's path in front of an ArtError's message. Other exceptions pass
// through as they are.
void Blaming(const fs::path& source, const auto& work)
{
    try {
        work();
    } catch (const ArtError& error) {
        throw ArtError(fmt::format("{}: {}", source.string(), error.what()));
    }
}

// The extension includes its dot. A directory is walked in no set order, so the set sorts the
// paths and keeps the index the same from run to run. It is also complete before a caller starts
// to delete files.
std::set<fs::path> FilesUnder(const fs::path& folder, std::string_view extension)
{
    std::set<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == extension) {
            files.insert(entry.path());
        }
    }
    return files;
}

// Decides whether a sheet can keep its last result. For ui/icons.svg the atlas is "ui" and the
// address is art/ui/icons-, sixteen hex digits and .images. A deeper folder still counts to the
// atlas of its first part.
SheetJob Plan(const fs::path& source, const fs::path& sources, const std::string& style, const fs::path& content,
              const Json& lastIndex)
{
    fs::path name = source.lexically_relative(sources).replace_extension();
    if (!name.has_parent_path()) {
        throw ArtError("a sheet belongs in the folder of its atlas");
    }
    const std::string text = ReadFile(source);
    // The style is in the digest because it shapes every picture: an edit to style.css bakes all
    // sheets again. ArtScales is not in it, so a change there needs another BakeVersion.
    const size_t digest = std::hash<std::string>{}(fmt::format("{}{}{}", BakeVersion, style, text));
    SheetJob job{.source = source,
                 .atlas = *name.begin(),
                 .address = fmt::format("art/{}-{:016x}.images", name.string(), digest)};

    const Json::Array& entries = lastIndex.AsArray();
    const auto last = std::ranges::find_if(entries, [&](const Json& entry) { return entry["file"] == job.address; });
    // The entry alone is not enough, as the file may have been deleted since.
    if (last != entries.end() && fs::exists(content / job.address)) {
        job.entry = *last;
    } else {
        job.symbols = ReadSheet(text);
        // Sized before the threads start, so that each task can write to a slot of its own without
        // a lock.
        job.images.resize(job.symbols.size());
    }
    return job;
}

// Makes one task of each symbol at each scale, so that a single large sheet is also spread over
// all threads. The tasks hold references to the jobs, so the vector must not grow or move until
// they are done.
void BakeAll(std::vector<SheetJob>& jobs, const std::string& style)
{
    std::vector<std::function<void()>> tasks;
    for (SheetJob& job : jobs) {
        for (size_t i = 0; i < job.symbols.size(); ++i) {
            for (size_t level = 0; level < ArtScales.size(); ++level) {
                tasks.emplace_back([&job, &style, i, level] {
                    Blaming(job.source, [&] { job.images[i][level] = Bake(job.symbols[i], style, ArtScales[level]); });
                });
            }
        }
    }
    std::atomic<size_t> next = 0;
    // Declared after the tasks and the counter, and so destroyed before them. The destructor of a
    // future from std::async waits for its thread, which keeps both alive for the other workers
    // when get() throws below.
    std::vector<std::future<void>> workers(std::max(std::thread::hardware_concurrency(), 1u));
    for (std::future<void>& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            // The atomic counter gives out each index once. A task that throws ends its own
            // worker, while the others go on with what is left.
            for (size_t task = next++; task < tasks.size(); task = next++) {
                tasks[task]();
            }
        });
    }
    for (std::future<void>& worker : workers) {
        // Throws again here what the worker threw.
        worker.get();
    }
}

// Writes a baked sheet's images one after another, and returns its entry in the index.
Json Store(const SheetJob& job, const fs::path& content)
{
    std::string bytes;
    Json::Array sprites;
    for (size_t i = 0; i < job.symbols.size(); ++i) {
        Json::Array images;
        for (const std::string& png : job.images[i]) {
            // Offset and length within the file, taken before the bytes are appended: PNGs of 300
            // and 500 bytes give [0, 300] and [300, 500].
            images.emplace_back(Json::Array{bytes.size(), png.size()});
            bytes += png;
        }
        const SpriteInfo& info = job.symbols[i].info;
        sprites.emplace_back(
            Json::Object{{"name", info.name},
                         {"size", Json::Array{info.size.x, info.size.y}},
                         {"pivot", Json::Array{info.pivot.x, info.pivot.y}},
                         {"slice", Json::Array{info.slice.left, info.slice.top, info.slice.right, info.slice.bottom}},
                         {"tile", info.isTile},
                         {"images", std::move(images)}});
    }
    WriteFile(content / job.address, bytes);
    return Json::Object{{"atlas", job.atlas}, {"file", job.address}, {"sprites", std::move(sprites)}};
}

// Sprite names must be unique over all sheets, whatever their atlas. It reads the entries, so each
// job must have one by now, whether stored afresh or kept.
void CheckNames(const std::vector<SheetJob>& jobs)
{
    std::map<std::string, fs::path> owners;
    for (const SheetJob& job : jobs) {
        for (const Json& sprite : job.entry["sprites"].AsArray()) {
            const auto [owner, isNew] = owners.emplace(sprite["name"].AsString(), job.source);
            if (!isNew) {
                throw ArtError(fmt::format("{}: the name \"{}\" is already taken in {}", job.source.string(),
                                           owner->first, owner->second.string()));
            }
        }
    }
}

} // namespace

int Compile(const fs::path& sources, const fs::path& content)
{
    const fs::path indexPath = content / SpriteLibrary::IndexAddress;
    const std::string lastText = ReadFile(indexPath);
    // An index that cannot be parsed counts as empty, and every sheet is then baked.
    const Json lastIndex = Json::TryParse(lastText).value_or(Json::Array{});
    const std::string style = ReadFile(sources / "style.css");

    std::vector<SheetJob> jobs;
    for (const fs::path& source : FilesUnder(sources, ".svg")) {
        Blaming(source, [&] { jobs.push_back(Plan(source, sources, style, content, lastIndex)); });
    }
    BakeAll(jobs, style);

    int baked = 0;
    Json::Array index;
    for (SheetJob& job : jobs) {
        if (job.entry.IsNull()) {
            job.entry = Store(job, content);
            ++baked;
        }
        index.push_back(job.entry);
    }
    // Comes before the index is written, so a clash leaves the last index in place.
    CheckNames(jobs);
    // Compared as text and not by the count of baked sheets, because removing a sheet changes the
    // index too.
    if (const std::string text = Json(std::move(index)).ToString(); text != lastText) {
        WriteFile(indexPath, text);
    }

    // Images of removed sheets and of earlier digests go last, when the index on disk no longer
    // names them.
    for (const fs::path& file : FilesUnder(indexPath.parent_path(), ".images")) {
        if (std::ranges::none_of(jobs, [&](const SheetJob& job) { return content / job.address == file; })) {
            fs::remove(file);
        }
    }
    return baked;
}

} // namespace fizz::art
