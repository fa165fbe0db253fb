#pragma once

#include "Content/Tables/Draft.h"
#include "Game/Table/AllTables.h"
#include "Game/Table/Tables.h"

namespace fizz::content {

// What rules are written with. A broken rule is reported with the file and line that its row came from:
//
//     for (const auto& product : check.Rows<ProductTable>()) {
//         check.Text(product, product.Name);
//         check.That(product, product.FailureCount == 0, "machines do not break");
//     }
class Checker {
public:
    Checker(Draft& draft, const Tables& tables) : _draft(draft), _tables(tables) {}

    template <class T>
    const T& Get() const
    {
        return *_tables.GetTable<T>();
    }

    template <class T>
    auto Rows() const
    {
        return Get<T>().DataList();
    }

    float Setting(std::string_view key) const { return Get<ConfigTable>().GetValue(key); }

    // A rule about one row, worded as what should be so. Gives `holds`.
    template <class Row, class... Args>
    bool That(const Row& row, bool holds, fmt::format_string<Args...> rule, Args&&... args)
    {
        if (!holds) {
            ReportRow(typeid(Row), &row, fmt::format(rule, std::forward<Args>(args)...));
        }
        return holds;
    }

    // A rule about a table as a whole, such as a row that it must have.
    template <class T, class... Args>
    bool Whole(bool holds, fmt::format_string<Args...> rule, Args&&... args)
    {
        if (!holds) {
            ReportTable(TableKind::Of(typeid(T)), fmt::format(rule, std::forward<Args>(args)...));
        }
        return holds;
    }

    // What a row names must exist: a key of the table T, a text, goods, a sprite, or an item of any kind.
    template <class T>
    bool Key(const auto& row, int key)
    {
        return Get<T>().Contains(key) || That(row, false, "{} must be a key of {}", key, reflect::TypeName<T>);
    }
    bool Text(const auto& row, int id)
    {
        return That(row, Get<StringTable>().Contains(id), "the text {} must exist", id);
    }
    bool Goods(const auto& row, int id) { return That(row, IsGoods(id), "{} must be goods", id); }
    bool Item(const auto& row, int id)
    {
        return That(row, IsItem(id), "{} must be goods, an item, a costume, a draw box or super staff", id);
    }
    bool Sprite(const auto& row, const std::string& atlas, const std::string& name)
    {
        return That(row, _draft.HasSprite(atlas, name), "the sprite \"{}\" must exist in art/{}", name, atlas);
    }
    bool Sprite(const auto& row, const std::string& atlas, int number)
    {
        return Sprite(row, atlas, _draft.SpriteName(number));
    }

    // The same for a column that may be left 0 or empty.
    template <class T>
    bool OptionalKey(const auto& row, int key)
    {
        return key == 0 || Key<T>(row, key);
    }
    bool OptionalText(const auto& row, int id) { return id == 0 || Text(row, id); }
    bool OptionalSprite(const auto& row, const std::string& atlas, const std::string& name)
    {
        return name.empty() || Sprite(row, atlas, name);
    }

    // A column that rises strictly along a list of rows.
    template <class Row, class Value>
    void Rising(std::span<const Row> rows, Value Row::* column, std::string_view what)
    {
        for (size_t at = 1; at < rows.size(); ++at) {
            That(rows[at], rows[at].*column > rows[at - 1].*column, "{} must rise from row to row", what);
        }
    }

    // A column that counts a list of rows: first, first + 1 ...
    template <class Row>
    void Counting(std::span<const Row> rows, int Row::* column, int first, std::string_view what)
    {
        for (int expected = first; const Row& row : rows) {
            if (!That(row, row.*column == expected++, "{} must stand in order from {}, without gaps", what, first)) {
                return;
            }
        }
    }

    bool HasSprite(const std::string& atlas, const std::string& name) const { return _draft.HasSprite(atlas, name); }
    static bool IsGoods(int id);
    bool IsItem(int id) const;

private:
    void ReportRow(const std::type_info& rowType, const void* row, const std::string& rule);
    void ReportTable(const TableKind& kind, const std::string& rule);

    Draft& _draft;
    const Tables& _tables;
    std::map<const TableKind*, Json::Array> _storedRows;
};

inline bool IsOneOf(const auto& value, const auto&... choices)
{
    return ((value == choices) || ...);
}

} // namespace fizz::content
