#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Taking texts apart. Numbers read the same in every locale.
namespace fizz {

struct Color;

// Without the white space at both ends.
std::string_view Trim(std::string_view text);

// With the letters a to z as capitals.
std::string ToUpper(std::string_view text);

// The pieces between the separators, empty ones included.
std::vector<std::string_view> Split(std::string_view text, char separator);

// A sign, if any, and decimal digits, with white space around them. Nothing when there is more, or it does not fit.
std::optional<int32_t> ParseInt(std::string_view text);
std::optional<int64_t> ParseLong(std::string_view text);

// The same with a decimal point and an exponent. Only finite numbers are numbers.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

// "true" or "false" in any letter case, with white space around it.
std::optional<bool> ParseBool(std::string_view text);

// RRGGBB or RRGGBBAA, in hexadecimal.
std::optional<Color> ParseColor(std::string_view digits);

} // namespace fizz
