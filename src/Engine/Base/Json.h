#pragma once

#include "Engine/Base/BigInt.h"

#include <concepts>
#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace fizz {

// A text that is not JSON, or a value that is not of the kind asked for.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A JSON value. An object keeps its members in order, and an integer of any length stays exact.
//
//     const Json answer = Json::Object{{"code", 0}, {"items", Json::Array{1, 2}}};
//     for (const Json& item : answer["items"].AsArray()) { ... item.AsInt() ... }
class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;

    Json();
    Json(std::nullptr_t);
    template <std::integral T>
    Json(T value) : _value(std::in_place_type<std::conditional_t<std::same_as<T, bool>, bool, BigInt>>, value)
    {
    }
    Json(BigInt value);
    // Written with no more digits than a float needs: 0.1f is 0.1.
    Json(float value);
    Json(double value);
    Json(const char* text);
    Json(std::string_view text);
    Json(std::string text);
    Json(Array items);
    Json(Object members);

    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(Json) noexcept;
    ~Json();

    // Of two members with one name the last counts. Parse throws JsonError where TryParse gives nothing.
    static Json Parse(std::string_view text);
    static std::optional<Json> TryParse(std::string_view text);
    // One line without spaces. A real number always shows that it is one ("1.0"); one that is not finite is null.
    std::string ToString() const;

    bool IsNull() const { return std::holds_alternative<std::nullptr_t>(_value); }
    bool IsBool() const { return std::holds_alternative<bool>(_value); }
    bool IsInteger() const { return std::holds_alternative<BigInt>(_value); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(_value); }
    bool IsString() const { return std::holds_alternative<std::string>(_value); }
    bool IsArray() const { return std::holds_alternative<Array>(_value); }
    bool IsObject() const { return std::holds_alternative<Object>(_value); }

    // These throw JsonError for a value of another kind, or an integer that does not fit. An integer reads as a real
    // too.
    bool AsBool() const;
    int AsInt() const;
    int64_t AsInt64() const;
    const BigInt& AsBigInt() const;
    float AsFloat() const { return float(AsDouble()); }
    double AsDouble() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    const Object& AsObject() const;

    // A member by its exact name. When it is missing, or this is no object, Find gives no pointer and [] gives null.
    const Json* Find(std::string_view name) const;
    const Json& operator[](std::string_view name) const;

    // Replaces a member where it stands, or appends it. Null becomes an object first.
    Json& Set(std::string_view name, Json value);
    // Appends an item. Null becomes an array first.
    Json& Add(Json item);

    bool operator==(const Json&) const;
    friend std::ostream& operator<<(std::ostream& out, const Json& value);

private:
    template <class T>
    const T& As(std::string_view kind) const;
    void Write(std::string& out) const;

    std::variant<std::nullptr_t, bool, BigInt, double, std::string, Array, Object> _value;
};

} // namespace fizz
