#pragma once

#include "Engine/Base/Enum.h"
#include "Engine/Base/Json.h"
#include "Engine/Base/Reflect.h"
#include "Game/Table/Enums/Costume.h"
#include "Game/Table/Enums/Mission.h"

// How a row is stored: as a JSON object with one column for each member of its struct, in their order.
//
// The member Grade is the column "_Grade". A row with HasTypedColumnNames puts n, f or s in front, by the member's
// type, and a row's OddColumnName pairs one member with a column that fits neither rule.
namespace fizz {

enum class ColumnType {
    Integer,
    Real,
    Text,
    Amount,     // A BigInt, stored as its bytes.
    EnumName,   // Stored as the member's name ...
    EnumNumber, // ... or as its value.
};

struct Column {
    std::string name;
    ColumnType type = ColumnType::Integer;
    const EnumMembers* members = nullptr;

    // The stored form of this column of a row. Setting throws a JsonError for a value that does not fit.
    Json (*get)(const void* row) = nullptr;
    void (*set)(void* row, const Json& value) = nullptr;
};

// An amount's bytes, lowest first, are one text of two hexadecimal digits each: 128 is "8000". As a list of numbers
// they would take the larger part of the time that all tables load in.
Json StoreAmount(const BigInt& amount);
BigInt ReadAmount(const Json& stored);

namespace detail {

template <class T>
constexpr ColumnType ColumnTypeOf()
{
    if constexpr (std::same_as<T, int>) {
        return ColumnType::Integer;
    } else if constexpr (std::same_as<T, float>) {
        return ColumnType::Real;
    } else if constexpr (std::same_as<T, std::string>) {
        return ColumnType::Text;
    } else if constexpr (std::same_as<T, BigInt>) {
        return ColumnType::Amount;
    } else if constexpr (std::same_as<T, CostumeType> || std::same_as<T, MissionConditionType> ||
                         std::same_as<T, MissionGuideType>) {
        return ColumnType::EnumNumber;
    } else {
        static_assert(NamedEnum<T>, "A column is an int, a float, a string, a BigInt or a named enumeration");
        return ColumnType::EnumName;
    }
}

template <class T>
Json StoreCell(const T& value)
{
    if constexpr (ColumnTypeOf<T>() == ColumnType::Amount) {
        return StoreAmount(value);
    } else if constexpr (ColumnTypeOf<T>() == ColumnType::EnumName) {
        return ToString(value);
    } else if constexpr (ColumnTypeOf<T>() == ColumnType::EnumNumber) {
        return int(value);
    } else {
        return value;
    }
}

int ReadEnumName(const EnumMembers& members, const Json& name);

template <class T>
T ReadCell(const Json& value)
{
    if constexpr (ColumnTypeOf<T>() == ColumnType::Real) {
        return value.AsFloat();
    } else if constexpr (ColumnTypeOf<T>() == ColumnType::Text) {
        return value.AsString();
    } else if constexpr (ColumnTypeOf<T>() == ColumnType::Amount) {
        return ReadAmount(value);
    } else if constexpr (ColumnTypeOf<T>() == ColumnType::EnumName) {
        return T(ReadEnumName(EnumMembers::Of<T>(), value));
    } else {
        return T(value.AsInt());
    }
}

std::string ColumnName(std::string_view member, ColumnType type, bool isTyped);

template <class Row, size_t Position>
Column MakeColumn()
{
    using T = std::remove_reference_t<decltype(std::get<Position>(reflect::Tie(std::declval<Row&>())))>;
    constexpr std::string_view Member = reflect::FieldName<Row, Position>;
    constexpr bool IsTyped = requires { Row::HasTypedColumnNames; };

    Column column{.name = ColumnName(Member, ColumnTypeOf<T>(), IsTyped), .type = ColumnTypeOf<T>()};
    column.get = [](const void* row) {
        return StoreCell(std::get<Position>(reflect::Tie(*static_cast<const Row*>(row))));
    };
    column.set = [](void* row, const Json& value) {
        std::get<Position>(reflect::Tie(*static_cast<Row*>(row))) = ReadCell<T>(value);
    };
    if constexpr (requires { Row::OddColumnName; }) {
        if (Member == Row::OddColumnName.first) {
            column.name = Row::OddColumnName.second;
        }
    }
    if constexpr (NamedEnum<T>) {
        column.members = &EnumMembers::Of<T>();
    }
    return column;
}

} // namespace detail

template <class Row>
std::vector<Column> ColumnsOf()
{
    return []<size_t... Positions>(std::index_sequence<Positions...>) {
        return std::vector<Column>{detail::MakeColumn<Row, Positions>()...};
    }(std::make_index_sequence<reflect::FieldCount<Row>>());
}

} // namespace fizz
