/*
 * Keeps what was read from the sources, together with the place it came from, and builds the
 * tables from it. Add stores a row and its location at the same position, so a fault found at a
 * position in a built table can be traced to its file and line. Faults in the content are
 * collected in the draft, so that one run can report many; a file that cannot be read throws
 * instead.
 */
#include "Content/Tables/Draft.h"

#include "Engine/Render/Sprite.h"

#include <fstream>
#include <sstream>

namespace fizz::content {

namespace fs = std::filesystem;

namespace {

// Relies on the table holding its rows in the order of the draft. The first position of a key is
// the one kept, so a key at rows 0, 4 and 7 gives two reports that both point back to row 0.
void CheckKeysAreUnique(Draft& draft, const TableKind& kind, const TableBase& table)
{
    const std::vector<Location>& locations = draft.RowsOf(kind).locations;
    std::map<std::string, size_t> positions;
    for (size_t position = 0; position < table.FirstKey().size(); ++position) {
        const std::string key = table.DescribeKey(position);
        if (const auto [first, isNew] = positions.emplace(key, position); !isNew) {
            draft.Report(locations[position], "{}: the key {} is already at {}", kind.Name(), key,
                         locations[first->second].ToString());
        }
    }
}

} // namespace

std::string Location::ToString() const
{
    return line > 0 ? fmt::format("{}:{}", file.string(), line) : file.string();
}

std::vector<fs::path> Draft::Files(const fs::path& subfolder, std::string_view extension) const
{
    std::vector<fs::path> files;
    if (fs::is_directory(_folder / subfolder)) {
        for (const fs::path& path : fs::recursive_directory_iterator(_folder / subfolder)) {
            if (path.extension() == extension) {
                files.push_back(path);
            }
        }
    }
    // Sorted so that rows and problems come in the same order on every machine.
    std::ranges::sort(files);
    return files;
}

void Draft::Add(const TableKind& kind, Json row, Location location)
{
    Rows& rows = _rows[&kind];
    rows.stored.push_back(std::move(row));
    rows.locations.push_back(std::move(location));
}

// The key is the kind's first column. The pointer leads into the stored rows, so adding another
// row of that kind may invalidate it.
const Json* Draft::FindRow(const TableKind& kind, int key)
{
    const std::vector<Json>& rows = RowsOf(kind).stored;
    const auto found = std::ranges::find_if(rows, [&](const Json& row) { return row[kind.Columns()[0].name] == key; });
    return found != rows.end() ? &*found : nullptr;
}

std::optional<int> Draft::Resolve(std::string_view name) const
{
    const auto found = _names.find(name);
    return found != _names.end() ? std::optional(found->second) : std::nullopt;
}

// Remembers the name behind the number, so that SpriteName can give it back. A number that never
// came through here is shown as digits.
int Draft::SpriteNumber(const std::string& name)
{
    const int number = Sprite::NumberOf(name);
    _spriteNames.emplace(number, name);
    return number;
}

std::string Draft::SpriteName(int number) const
{
    const auto found = _spriteNames.find(number);
    return found != _spriteNames.end() ? found->second : std::to_string(number);
}

Tables BuildTables(Draft& draft)
{
    Tables tables = Tables::MakeEmpty();
    for (const TableKind* kind : TableKind::All()) {
        TableBase& table = *tables.GetTable(kind->Type());
        // Taken before loading, to tell below whether the key check reported anything for this
        // table.
        const size_t problemCount = draft.Problems().size();
        std::string failure;
        try {
            kind->SetRows(table, draft.RowsOf(*kind).stored);
        } catch (const TableError& error) {
            failure = error.what();
        }
        // A repeated pair of keys fails the load too, but is better reported with both its places.
        CheckKeysAreUnique(draft, *kind, table);
        // The loader's own message has no row to point to, so it is used only when the key check
        // has found nothing better, and it then names the source folder.
        if (!failure.empty() && draft.Problems().size() == problemCount) {
            draft.Report({draft.Folder()}, "{}: {}", kind->Name(), failure);
        }
    }
    return tables;
}

std::string ReadFile(const fs::path& path)
{
    const std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error(fmt::format("Cannot read {}", path.string()));
    }
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

} // namespace fizz::content
