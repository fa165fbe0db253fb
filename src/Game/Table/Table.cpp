/*
 * Keeps a table's keys as text and turns them into the maps that lookups use. Keys arrive either
 * whole through SetKeys or one by one through AddKey; MapKeys then parses them for the table's key
 * type and MapEach checks and stores them. Entry i of both key lists must stay matched to row i
 * throughout.
 */
#include "Game/Table/Table.h"

#include "Engine/Base/Parse.h"

#include <fmt/format.h>

namespace fizz {
namespace {

[[noreturn]] void Fail(size_t position, std::string_view cause)
{
    throw TableError(fmt::format("row {}: {}", position + 1, cause));
}

// Also catches a second key list that is shorter than the first.
int NumberKey(const KeyTexts& keys, size_t position)
{
    if (position >= keys.size()) {
        Fail(position, "the second part of its key is missing");
    }
    const std::optional<int> key = ParseInt(keys[position]);
    if (!key) {
        Fail(position, fmt::format("the key \"{}\" is no 32-bit integer", keys[position]));
    }
    return *key;
}

template <class Key>
void MapEach(std::map<Key, size_t, std::less<>>& positions, size_t keyCount, size_t rowCount, auto keyAt)
{
    positions.clear();
    // Three keys for two rows fail as "row 3". Fewer keys than rows are accepted: the rows left
    // over stay in the data list but cannot be found by key.
    if (keyCount > rowCount) {
        Fail(rowCount, "there is a key but no row");
    }
    for (size_t position = 0; position < keyCount; ++position) {
        // try_emplace leaves an existing entry alone, so the earlier row keeps its key.
        const bool isNew = positions.try_emplace(keyAt(position), position).second;
        if (!isNew && std::is_same_v<Key, KeyPair>) {
            Fail(position, "an earlier row has the same pair of keys");
        }
    }
}

} // namespace

std::string TableBase::DescribeKey(size_t position) const
{
    // A position without a first key makes at() throw std::out_of_range.
    return _firstKey.at(position) + (position < _secondKey.size() ? "/" + _secondKey[position] : "");
}

// Table::SetRows relies on the empty case: it adds the keys itself, then passes two empty lists on
// its way to Load.
void TableBase::SetKeys(KeyTexts firstKey, KeyTexts secondKey)
{
    if (!firstKey.empty()) {
        _firstKey = std::move(firstKey);
    }
    if (!secondKey.empty()) {
        _secondKey = std::move(secondKey);
    }
}

void TableBase::ClearKeys()
{
    _firstKey.clear();
    _secondKey.clear();
}

void TableBase::AddKey(int key)
{
    AddKey(std::to_string(key));
}

void TableBase::AddKey(const std::string& key)
{
    _firstKey.push_back(key);
}

// Both lists grow together, which keeps the two parts of a pair at the same position.
void TableBase::AddKey(KeyPair key)
{
    AddKey(key.first);
    _secondKey.push_back(std::to_string(key.second));
}

void TableBase::MapKeys(std::map<int, size_t, std::less<>>& positions, size_t rowCount) const
{
    MapEach(positions, _firstKey.size(), rowCount, [this](size_t position) { return NumberKey(_firstKey, position); });
}

void TableBase::MapKeys(std::map<std::string, size_t, std::less<>>& positions, size_t rowCount) const
{
    MapEach(positions, _firstKey.size(), rowCount, [this](size_t position) { return _firstKey[position]; });
}

void TableBase::MapKeys(std::map<KeyPair, size_t, std::less<>>& positions, size_t rowCount) const
{
    MapEach(positions, _firstKey.size(), rowCount, [this](size_t position) {
        return KeyPair{NumberKey(_firstKey, position), NumberKey(_secondKey, position)};
    });
}

} // namespace fizz
