#include "Engine/Base/Json.h"

#include <simdjson.h>

namespace fizz {
namespace {

namespace ondemand = simdjson::ondemand;

// Texts come from outside too, and each level takes room on the stack.
constexpr int MaxDepth = 64;

// A value as it is written. simdjson counts the white space after it in.
std::string_view Token(ondemand::value& value)
{
    const std::string_view token = value.raw_json_token();
    return token.substr(0, token.find_last_not_of(" \t\r\n") + 1);
}

// Integers are read from their digits, which simdjson would refuse beyond 64 bits.
Json ReadNumber(ondemand::value& value)
{
    if (std::optional<BigInt> integer = BigInt::Parse(Token(value))) {
        return std::move(*integer);
    }
    return double(value.get_double());
}

Json Read(ondemand::value value, int depth)
{
    if (depth > MaxDepth) {
        throw JsonError("JSON nested too deeply");
    }
    Json result;
    switch (value.type()) {
    case ondemand::json_type::object:
        result = Json::Object{};
        for (ondemand::field field : value.get_object()) {
            const std::string_view name = field.unescaped_key();
            result.Set(name, Read(field.value(), depth + 1));
        }
        break;
    case ondemand::json_type::array:
        result = Json::Array{};
        for (ondemand::value item : value.get_array()) {
            result.Add(Read(item, depth + 1));
        }
        break;
    case ondemand::json_type::number:
        return ReadNumber(value);
    case ondemand::json_type::string:
        return std::string_view(value.get_string());
    case ondemand::json_type::boolean:
        return bool(value.get_bool());
    case ondemand::json_type::null:
        if (Token(value) != "null") {
            throw JsonError("Not JSON: an unknown word");
        }
        break;
    }
    return result;
}

} // namespace

Json Json::Parse(std::string_view text)
{
    // As the only item of an array, a lone number or string is read like any other value.
    const simdjson::padded_string wrapped(fmt::format("[{}]", text));
    try {
        ondemand::parser parser;
        ondemand::document document = parser.iterate(wrapped);
        Json items = Read(document.get_value(), 0);
        const bool isAtEnd = document.current_location().error() == simdjson::OUT_OF_BOUNDS;
        if (!isAtEnd || items.AsArray().size() != 1) {
            throw JsonError("Not JSON: expected exactly one value");
        }
        return std::move(std::get<Array>(items._value).front());
    } catch (const simdjson::simdjson_error& error) {
        throw JsonError(fmt::format("Not JSON: {}", error.what()));
    }
}

std::optional<Json> Json::TryParse(std::string_view text)
{
    try {
        return Parse(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

} // namespace fizz
