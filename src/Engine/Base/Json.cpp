/*
 * Builds JSON values, reads them by type, looks up members and writes compact text. The As methods
 * go through As<T>, which throws JsonError when the kind is wrong, while Find and operator[]
 * answer a missing member without throwing. Set and Add turn a null into an object or array on
 * first use, so a tree can grow from an empty value. Write recurses through the tree, appending to
 * one string.
 */
#include "Engine/Base/Json.h"

#include <charconv>
#include <cmath>
#include <ostream>

namespace fizz {
namespace {

// The double that is written with the same digits as the float.
double Widen(float value)
{
    // Widening 0.1f directly would give 0.10000000149011612; going through its shortest digits,
    // "0.1", gives the double 0.1.
    const std::string digits = fmt::format("{}", value);
    double wide = value;
    std::from_chars(digits.data(), digits.data() + digits.size(), wide);
    return wide;
}

std::string RealText(double value)
{
    // JSON has no notation for infinity or NaN.
    if (!std::isfinite(value)) {
        return "null";
    }
    const std::string digits = fmt::format("{}", value);
    // The added ".0" marks a whole double as a real, so 3.0 is not written like the integer 3.
    return digits.find_first_of(".e") == std::string::npos ? digits + ".0" : digits;
}

void WriteString(std::string& out, std::string_view text)
{
    // The two strings run in parallel: the character at one position in Special is written as a
    // backslash and the letter at the same position in Escaped.
    constexpr std::string_view Special = "\"\\\b\f\n\r\t";
    constexpr std::string_view Escaped = "\"\\bfnrt";
    out += '"';
    for (const char c : text) {
        if (const size_t at = Special.find(c); at != std::string_view::npos) {
            out += '\\';
            out += Escaped[at];
        } else if (uint8_t(c) < ' ') {
            // The unsigned comparison keeps bytes from 0x80 up, as in UTF-8 text, out of this
            // branch even where char is signed.
            out += fmt::format("\\u{:04x}", int(c));
        } else {
            out += c;
        }
    }
    out += '"';
}

// Detects a lossy narrowing by comparing back: no T can equal a value outside T's range, whatever
// the conversion returned.
template <class T>
T Exactly(const BigInt& value, T narrowed)
{
    if (value != narrowed) {
        throw JsonError(fmt::format("{} is out of range", value));
    }
    return narrowed;
}

} // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(BigInt value) : _value(std::move(value)) {}
Json::Json(float value) : _value(Widen(value)) {}
Json::Json(double value) : _value(value) {}
Json::Json(const char* text) : _value(std::string(text)) {}
Json::Json(std::string_view text) : _value(std::string(text)) {}
Json::Json(std::string text) : _value(std::move(text)) {}
Json::Json(Array items) : _value(std::move(items)) {}
Json::Json(Object members) : _value(std::move(members)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

// Taking the value as a parameter completes the copy or move before the old content goes, so a
// value can be assigned one of its own members.
Json& Json::operator=(Json other) noexcept
{
    _value = std::move(other._value);
    return *this;
}

bool Json::operator==(const Json& other) const
{
    // The kinds must match too: the integer 1 and the double 1.0 are unequal.
    return _value == other._value;
}

template <class T>
const T& Json::As(std::string_view kind) const
{
    if (const T* value = std::get_if<T>(&_value)) {
        return *value;
    }
    throw JsonError(fmt::format("Expected {}, found {:.40}", kind, ToString()));
}

bool Json::AsBool() const
{
    return As<bool>("true or false");
}

int Json::AsInt() const
{
    return Exactly(AsBigInt(), AsBigInt().ToInt());
}

int64_t Json::AsInt64() const
{
    return Exactly(AsBigInt(), AsBigInt().ToInt64());
}

const BigInt& Json::AsBigInt() const
{
    return As<BigInt>("an integer");
}

double Json::AsDouble() const
{
    return IsInteger() ? AsBigInt().ToDouble() : As<double>("a number");
}

const std::string& Json::AsString() const
{
    return As<std::string>("a string");
}

const Json::Array& Json::AsArray() const
{
    return As<Array>("an array");
}

const Json::Object& Json::AsObject() const
{
    return As<Object>("an object");
}

const Json* Json::Find(std::string_view name) const
{
    if (IsObject()) {
        for (const auto& [key, value] : AsObject()) {
            if (key == name) {
                return &value;
            }
        }
    }
    return nullptr;
}

const Json& Json::operator[](std::string_view name) const
{
    // Static, so the returned reference stays valid and lookups can be chained through members
    // that do not exist.
    static const Json null;
    const Json* member = Find(name);
    return member ? *member : null;
}

Json& Json::Set(std::string_view name, Json value)
{
    if (IsNull()) {
        _value = Object{};
    }
    // The cast only undoes the const that AsObject adds, as this method is not const. AsObject
    // throws for any kind but an object.
    Object& members = const_cast<Object&>(AsObject());
    for (auto& [key, member] : members) {
        if (key == name) {
            return member = std::move(value);
        }
    }
    return members.emplace_back(name, std::move(value)).second;
}

Json& Json::Add(Json item)
{
    if (IsNull()) {
        _value = Array{};
    }
    return const_cast<Array&>(AsArray()).emplace_back(std::move(item));
}

std::string Json::ToString() const
{
    std::string text;
    Write(text);
    return text;
}

void Json::Write(std::string& out) const
{
    const char* separator = "";
    if (IsNull()) {
        out += "null";
    } else if (IsBool()) {
        out += AsBool() ? "true" : "false";
    } else if (IsInteger()) {
        out += AsBigInt().ToString();
    } else if (IsNumber()) {
        out += RealText(AsDouble());
    } else if (IsString()) {
        WriteString(out, AsString());
    } else if (IsArray()) {
        out += '[';
        for (const Json& item : AsArray()) {
            // The exchange yields an empty string before the first item and a comma before each
            // later one.
            out += std::exchange(separator, ",");
            item.Write(out);
        }
        out += ']';
    } else {
        out += '{';
        for (const auto& [name, value] : AsObject()) {
            out += std::exchange(separator, ",");
            WriteString(out, name);
            out += ':';
            value.Write(out);
        }
        out += '}';
    }
}

std::ostream& operator<<(std::ostream& out, const Json& value)
{
    return out << value.ToString();
}

} // namespace fizz
