#pragma once

#include "Game/Table/Columns.h"
#include "Game/Table/Table.h"

#include <memory>

namespace fizz {

// One class of table, for the code that handles them all alike: the registry and the content compiler.
class TableKind {
public:
    // All of them. A new table class is listed in TableKind.cpp.
    static std::span<const TableKind* const> All();

    // Null when there is none.
    static const TableKind* Find(std::string_view name);
    static const TableKind& Of(const std::type_info& type);

    virtual ~TableKind() = default;

    // The name of the class, and where its asset lies in the compiled content.
    std::string_view Name() const { return _name; }
    std::string Address() const;
    std::span<const Column> Columns() const { return _columns; }

    virtual const std::type_info& Type() const = 0;
    virtual const std::type_info& RowType() const = 0;
    virtual std::unique_ptr<TableBase> MakeEmpty() const = 0;

    // Fills and loads a table of this kind from its asset, or from stored rows alone. A column that a row lacks is
    // zero. Both throw a TableError that names the row and the cause.
    virtual void ReadAsset(TableBase& table, const Json& asset) const = 0;
    virtual void SetRows(TableBase& table, std::span<const Json> rows) const = 0;

    // The stored forms of a table of this kind, of its rows, and of one row.
    Json WriteAsset(const TableBase& table) const;
    virtual Json::Array WriteRows(const TableBase& table) const = 0;
    Json WriteRow(const void* row) const;

protected:
    TableKind(std::string_view name, std::vector<Column> columns) : _name(name), _columns(std::move(columns)) {}

    void ReadRow(void* row, const Json& stored, size_t position) const;

private:
    std::string_view _name;
    std::vector<Column> _columns;
};

} // namespace fizz
