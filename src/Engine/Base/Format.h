#pragma once

#include "Engine/Base/DateTime.h"
#include "Engine/Base/Enum.h"

#include <array>
#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <variant>

// Texts whose pattern is known only at run time, such as a translated "Sell {0} {1}". Nothing here throws, and nothing
// depends on the locale. For a pattern that stands in the code and needs none of this, use fmt.
namespace fizz {

class BigInt;

// A value for a placeholder.
class FormatArgument {
public:
    FormatArgument(const char* text) : _value(std::string(text)) {}
    FormatArgument(std::string_view text) : _value(std::string(text)) {}
    FormatArgument(std::string text) : _value(std::move(text)) {}
    FormatArgument(NamedEnum auto value) : _value(fizz::ToString(value)) {}
    FormatArgument(std::integral auto number) : _value(Number{std::to_string(number)}) {}
    FormatArgument(float number);
    FormatArgument(double number);
    FormatArgument(const BigInt& number);
    FormatArgument(DateTime time) : _value(time) {}
    FormatArgument(TimeSpan span) : _value(span) {}

    std::string ToString(std::string_view style) const;

private:
    // Every kind of number is styled from its shortest decimal digits, so 1.005f is a half and goes up.
    struct Number {
        std::string digits;
    };

    std::variant<std::string, Number, DateTime, TimeSpan> _value;
};

// One value in a style. Halves are rounded away from zero. Times take the patterns of their own ToString; numbers:
//   ""                  as short as it can be              1234.5
//   "F2"                that many decimals                 1234.50
//   "N0", "n0"          the same, in groups of three       1,235
//   "D5"                at least that many digits          01235
//   "00", "#,0.0#"      0 is a digit, # one if needed      1,234.5
inline std::string FormatValue(const FormatArgument& value, std::string_view style = "")
{
    return value.ToString(style);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

// Fills "{0}", "{1:n0}" ... with the arguments; "{{" and "}}" are braces. A placeholder without an argument stays.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments)
{
    return FormatList(pattern, std::array<FormatArgument, sizeof...(Args)>{FormatArgument(arguments)...});
}

} // namespace fizz
