#pragma once

#include <tsl/ordered_map.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

// The read-only design data. A row is a plain struct whose members are its columns: reading, writing and the content
// compiler's sources all follow from that declaration (see Columns.h).
namespace fizz {

using KeyTexts = std::vector<std::string>;
using KeyPair = std::pair<int, int>;

// A table's data cannot be loaded. The message names the row and the cause.
struct TableError : std::runtime_error {
    using runtime_error::runtime_error;
};

// What every table has whatever its rows: their keys as they are stored, and a load step.
class TableBase {
public:
    virtual ~TableBase() = default;

    // Builds the lookups from the stored lists, from scratch. Throws a TableError for a key that cannot be used.
    virtual void Load() = 0;

    // Entry i belongs to row i. Only a pair key has a second part.
    const KeyTexts& FirstKey() const { return _firstKey; }
    const KeyTexts& SecondKey() const { return _secondKey; }

    // A row's key for messages: "7", or "101/3" for a pair.
    std::string DescribeKey(size_t position) const;

    // An empty list leaves the stored one as it is.
    void SetKeys(KeyTexts firstKey, KeyTexts secondKey);

protected:
    void ClearKeys();
    void AddKey(int key);
    void AddKey(const std::string& key);
    void AddKey(KeyPair key);

    // Each fills a map from key to the position of the row. Of rows with one key the first wins; a pair is unique.
    void MapKeys(std::map<int, size_t, std::less<>>& positions, size_t rowCount) const;
    void MapKeys(std::map<std::string, size_t, std::less<>>& positions, size_t rowCount) const;
    void MapKeys(std::map<KeyPair, size_t, std::less<>>& positions, size_t rowCount) const;

private:
    KeyTexts _firstKey;
    KeyTexts _secondKey;
};

// What a lookup gives for a row that is not there.
template <class Row>
const Row& ZeroRow()
{
    static const Row row{};
    return row;
}

// The row at a position of a level list, or the all-zero row. Levels come from the save, and may be anything.
template <class Row>
const Row& RowAt(std::span<const Row> rows, int64_t position)
{
    return position >= 0 && position < std::ssize(rows) ? rows[size_t(position)] : ZeroRow<Row>();
}

// The first row that has a value in a column, or the all-zero row.
template <class Row, class Column>
const Row& FindRow(std::span<const Row> rows, Column Row::* column, const std::type_identity_t<Column>& value)
{
    return RowAt(rows, std::ranges::find(rows, value, column) - rows.begin());
}

// The key that a row is stored under: what its GetKey gives, or else its Index, or else its number in the table.
template <class Row>
auto KeyOf(const Row& row, size_t position)
{
    if constexpr (requires { row.GetKey(); }) {
        return row.GetKey();
    } else if constexpr (requires { row.Index; }) {
        return row.Index;
    } else {
        return int(position) + 1;
    }
}

// Rows in their stored order, and by key.
template <class Data, class KeyType = int>
class Table : public TableBase {
public:
    using Row = Data;
    using Key = KeyType;
    using KeyView = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, Key>;

    // The row under a key, or the all-zero row.
    const Row& GetData(KeyView key) const
    {
        const auto found = _positions.find(key);
        return found != _positions.end() ? _dataList[found->second] : ZeroRow<Row>();
    }

    bool Contains(KeyView key) const { return _positions.contains(key); }
    std::span<const Row> DataList() const { return _dataList; }
    int Count() const { return int(_dataList.size()); }

    std::vector<Key> GetKeys() const
    {
        std::vector<Key> keys;
        for (const auto& [key, position] : _positions) {
            keys.push_back(key);
        }
        return keys;
    }

    // Replaces the rows and loads them, with keys as they were stored.
    void SetDataList(std::vector<Row> rows, KeyTexts firstKey, KeyTexts secondKey)
    {
        _dataList = std::move(rows);
        SetKeys(std::move(firstKey), std::move(secondKey));
        Load();
    }

    // The same, with the keys that the rows themselves give.
    void SetRows(std::vector<Row> rows)
    {
        ClearKeys();
        for (size_t position = 0; position < rows.size(); ++position) {
            AddKey(KeyOf(rows[position], position));
        }
        SetDataList(std::move(rows), {}, {});
    }

    void Load() override { MapKeys(_positions, _dataList.size()); }

private:
    std::vector<Row> _dataList;
    std::map<Key, size_t, std::less<>> _positions;
};

// Lists of values under keys; keys and values both stay in the order in which they came.
template <class Key, class Value>
class Groups {
public:
    void Clear() { _groups.clear(); }
    void Add(const Key& key, Value value) { _groups[key].push_back(std::move(value)); }

    void AddOnce(const Key& key, Value value)
    {
        if (std::ranges::count(Of(key), value) == 0) {
            Add(key, std::move(value));
        }
    }

    // Empty for a key that has none.
    std::span<const Value> Of(const Key& key) const
    {
        const auto found = _groups.find(key);
        return found != _groups.end() ? found->second : std::span<const Value>();
    }

    std::vector<Key> Keys() const
    {
        std::vector<Key> keys;
        for (const auto& [key, values] : _groups) {
            keys.push_back(key);
        }
        return keys;
    }

private:
    tsl::ordered_map<Key, std::vector<Value>> _groups;
};

// A table whose rows are also looked up in groups, by the value of one column.
template <class Row, auto GroupColumn, class Key = int>
class GroupedTable : public Table<Row, Key> {
public:
    using GroupKey = std::remove_cvref_t<std::invoke_result_t<decltype(GroupColumn), const Row&>>;

    void Load() override
    {
        Table<Row, Key>::Load();
        _groups.Clear();
        for (const Row& row : this->DataList()) {
            _groups.Add(std::invoke(GroupColumn, row), row);
        }
    }

    // The groups, in the order of their first rows.
    std::vector<GroupKey> GroupKeys() const { return _groups.Keys(); }

    // A group's rows in table order; empty when it has none.
    std::span<const Row> Group(GroupKey key) const { return _groups.Of(key); }
    int GroupSize(GroupKey key) const { return int(Group(key).size()); }

private:
    Groups<GroupKey, Row> _groups;
};

// The running game's table of a class. Throws before the tables are loaded.
const TableBase& GetLoadedTable(const std::type_info& type);

template <std::derived_from<TableBase> T>
const T& GetTable()
{
    return static_cast<const T&>(GetLoadedTable(typeid(T)));
}

} // namespace fizz
