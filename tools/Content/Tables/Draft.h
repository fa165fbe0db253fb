#pragma once

#include "Engine/Base/Json.h"
#include "Game/Table/TableKind.h"
#include "Game/Table/Tables.h"

#include <filesystem>
#include <set>

namespace fizz::content {

// Where something was written. Line 0 is the file or folder as a whole.
struct Location {
    std::filesystem::path file;
    int line = 0;

    std::string ToString() const;
};

// Everything that has been read or generated so far, and everything that was found wrong with it.
class Draft {
public:
    // The rows of one table in their stored form, and where each came from.
    struct Rows {
        std::vector<Json> stored;
        std::vector<Location> locations;
    };

    explicit Draft(std::filesystem::path folder) : _folder(std::move(folder)) {}

    // The folder of the sources.
    const std::filesystem::path& Folder() const { return _folder; }

    // The sources in one of its folders and below, in the order of their paths.
    std::vector<std::filesystem::path> Files(const std::filesystem::path& subfolder, std::string_view extension) const;

    // Appends a row to a table. Whatever is wrong with it later is reported at `location`.
    template <class T>
    void Add(const T::Row& row, Location location)
    {
        const TableKind& kind = TableKind::Of(typeid(T));
        Add(kind, kind.WriteRow(&row), std::move(location));
    }
    void Add(const TableKind& kind, Json row, Location location);
    const Rows& RowsOf(const TableKind& kind) { return _rows[&kind]; }
    // The stored row whose first column holds that key, until the table's next row is added; null when there is none.
    template <class T>
    const Json* FindRow(int key)
    {
        return FindRow(TableKind::Of(typeid(T)), key);
    }
    const Json* FindRow(const TableKind& kind, int key);

    // The names that a source may write for a number: "Text::NeedMoney", "GoodsType::Dia".
    void Define(std::string name, int value) { _names.emplace(std::move(name), value); }
    std::optional<int> Resolve(std::string_view name) const;

    void AddSprite(std::string atlas, std::string name) { _sprites.emplace(std::move(atlas), std::move(name)); }
    bool HasSprite(std::string atlas, std::string name) const { return _sprites.contains({atlas, name}); }
    // A column that names a picture by number holds this, and a report names the picture as its source wrote it. A
    // number that no source gave is its own name, which a sprite answers to as well.
    int SpriteNumber(const std::string& name);
    std::string SpriteName(int number) const;

    // Any problem fails the build; the compiler goes on, to show as many as it can.
    template <class... Args>
    void Report(const Location& location, fmt::format_string<Args...> cause, Args&&... args)
    {
        _problems.push_back(location.ToString() + ": error: " + fmt::format(cause, std::forward<Args>(args)...));
    }
    const std::vector<std::string>& Problems() const { return _problems; }

private:
    std::filesystem::path _folder;
    std::map<const TableKind*, Rows> _rows;
    std::map<std::string, int, std::less<>> _names;
    std::set<std::pair<std::string, std::string>> _sprites;
    std::map<int, std::string> _spriteNames;
    std::vector<std::string> _problems;
};

// Loads the rows as the game will, and reports the keys that are not unique.
Tables BuildTables(Draft& draft);

// Throws when the file cannot be read.
std::string ReadFile(const std::filesystem::path& path);

} // namespace fizz::content
