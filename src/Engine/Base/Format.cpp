/*
 * Fills placeholders in a pattern and styles numbers, working on strings of decimal digits instead
 * of binary values. FormatList passes what stands between braces to FillPlaceholder, which picks
 * the argument and calls its ToString. Numbers go on to StyleNumber, which reads the style as a
 * letter with a count or else as a picture, and then to WriteNumber, which rounds, pads and
 * groups. A placeholder that cannot be filled stays as written, and an unreadable style leaves the
 * number plain.
 */
#include "Engine/Base/Format.h"

#include "Engine/Base/BigInt.h"
#include "Engine/Base/Parse.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace fizz {
namespace {

constexpr size_t NotFound = std::string_view::npos;

// What both kinds of style come down to. Decimals beyond minDecimals, up to maxDecimals, are
// written only as far as the last one that is not zero.
struct NumberStyle {
    std::string_view prefix;
    std::string_view suffix;
    size_t minDigits = 1;
    size_t minDecimals = 0;
    size_t maxDecimals = 0;
    bool isGrouped = false;
};

// A letter and a count: "F2".
std::optional<NumberStyle> ParseLetterStyle(std::string_view text)
{
    constexpr int MaxCount = 99;
    const int letter = std::toupper(static_cast<unsigned char>(text.front()));
    // A lone letter counts as 1 for D and 2 otherwise. A tail that is no number becomes -1 and is
    // refused, which leaves the text to be tried as a picture.
    const int count = text.size() > 1 ? ParseInt(text.substr(1)).value_or(-1) : letter == 'D' ? 1 : 2;
    if (count < 0 || count > MaxCount) {
        return std::nullopt;
    }
    if (letter == 'F' || letter == 'N') {
        return NumberStyle{.minDecimals = size_t(count), .maxDecimals = size_t(count), .isGrouped = letter == 'N'};
    }
    if (letter == 'D') {
        return NumberStyle{.minDigits = size_t(std::max(count, 1))};
    }
    return std::nullopt;
}

// A picture of the number, with any text around it: " #,0.00%".
std::optional<NumberStyle> ParsePictureStyle(std::string_view text)
{
    const size_t first = text.find_first_of("0#");
    if (first == NotFound) {
        return std::nullopt;
    }
    const size_t end = text.find_last_of("0#") + 1;
    const std::string_view picture = text.substr(first, end - first);
    const std::string_view whole = picture.substr(0, picture.find('.'));
    // Without a point, `whole` is the entire picture and the position after it would lie past the
    // end, where substr throws; the minimum keeps it in range.
    const std::string_view decimals = picture.substr(std::min(whole.size() + 1, picture.size()));
    // "#,0.0#" gives one least digit, one to two decimals and grouping.
    return NumberStyle{.prefix = text.substr(0, first),
                       .suffix = text.substr(end),
                       .minDigits = size_t(std::ranges::count(whole, '0')),
                       .minDecimals = size_t(std::ranges::count(decimals, '0')),
                       .maxDecimals = decimals.size(),
                       .isGrouped = whole.find(',') != NotFound};
}

// Adds one to a decimal string. Nines turn to zeros as the carry moves left, and a carry out of
// the front lengthens it: "999" becomes "1000".
void Increment(std::string& digits)
{
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return;
        }
        *digit = '0';
    }
    digits.insert(0, "1");
}

// The digits of an unsigned number times 10 to the power of `decimals`, rounded, without leading zeros.
std::string ScaledDigits(std::string_view number, size_t decimals)
{
    const std::string_view whole = number.substr(0, number.find('.'));
    std::string digits(number);
    std::erase(digits, '.');
    // One digit more than wanted is kept to decide the rounding. "1234.56" with one decimal
    // becomes "123456"; the last 6 is taken off and rounds the rest up to "12346".
    digits.resize(whole.size() + decimals + 1, '0');
    const bool roundsUp = digits.back() >= '5';
    digits.pop_back();
    if (roundsUp) {
        Increment(digits);
    }
    // Zero comes back as an empty string, since npos erases everything; WriteNumber tests for
    // that.
    return digits.erase(0, digits.find_first_not_of('0'));
}

std::string WriteNumber(std::string_view number, const NumberStyle& style)
{
    const bool hasMinus = number.starts_with('-');
    std::string digits = ScaledDigits(number.substr(hasMinus), style.maxDecimals);
    // A number that rounds to zero loses its minus: -0.001 in "F2" is "0.00".
    const bool isNegative = hasMinus && !digits.empty();
    // Leading zeros ensure that the split below has enough digits: 0.05 in "F2" has only "5", is
    // padded to "005" and splits into "0" and "05".
    const size_t length = std::max(digits.size(), style.minDigits + style.maxDecimals);
    digits.insert(0, length - digits.size(), '0');

    std::string decimals = digits.substr(length - style.maxDecimals);
    while (decimals.size() > style.minDecimals && decimals.back() == '0') {
        decimals.pop_back();
    }
    digits.resize(length - style.maxDecimals);
    // Works from the right, so each comma goes in left of the earlier ones and the positions still
    // to come stay valid: 1234567, 1234,567, 1,234,567.
    for (size_t end = digits.size(); style.isGrouped && end > 3; end -= 3) {
        digits.insert(end - 3, ",");
    }
    return fmt::format("{}{}{}{}{}{}", isNegative ? "-" : "", style.prefix, digits, decimals.empty() ? "" : ".",
                       decimals, style.suffix);
}

std::string StyleNumber(const std::string& number, std::string_view styleText)
{
    // Infinities and NaN end in something other than a digit and are passed on unstyled.
    const bool isFinite = number.back() >= '0' && number.back() <= '9';
    if (styleText.empty() || !isFinite) {
        return number;
    }
    std::optional<NumberStyle> style = ParseLetterStyle(styleText);
    if (!style) {
        style = ParsePictureStyle(styleText);
    }
    return style ? WriteNumber(number, *style) : number;
}

std::string ShortestDigits(std::floating_point auto number)
{
    // Room for the 309 digits of the largest double and the 324 decimals of the smallest.
    std::array<char, 400> buffer;
    // Fixed notation, because ScaledDigits knows no exponent. The plain 0 keeps a negative zero
    // from being written as "-0".
    const auto result = std::to_chars(buffer.begin(), buffer.end(), number == 0 ? 0 : number, std::chars_format::fixed);
    return {buffer.begin(), result.ptr};
}

// What stands for the text between a pair of braces.
std::optional<std::string> FillPlaceholder(std::string_view placeholder, std::span<const FormatArgument> arguments)
{
    const size_t colon = placeholder.find(':');
    const std::optional<int> index = ParseInt(placeholder.substr(0, colon));
    if (!index || *index < 0 || size_t(*index) >= arguments.size()) {
        return std::nullopt;
    }
    return arguments[size_t(*index)].ToString(colon == NotFound ? "" : placeholder.substr(colon + 1));
}

} // namespace

FormatArgument::FormatArgument(float number) : _value(Number{ShortestDigits(number)}) {}

FormatArgument::FormatArgument(double number) : _value(Number{ShortestDigits(number)}) {}

FormatArgument::FormatArgument(const BigInt& number) : _value(Number{number.ToString()}) {}

std::string FormatArgument::ToString(std::string_view style) const
{
    if (const auto* number = std::get_if<Number>(&_value)) {
        return StyleNumber(number->digits, style);
    }
    if (const auto* time = std::get_if<DateTime>(&_value)) {
        return style.empty() ? time->ToString() : time->ToString(style);
    }
    if (const auto* span = std::get_if<TimeSpan>(&_value)) {
        return style.empty() ? span->ToString() : span->ToString(style);
    }
    return std::get<std::string>(_value);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments)
{
    std::string text;
    while (!pattern.empty()) {
        if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
            pattern.remove_prefix(1);
        } else if (const size_t end = pattern.starts_with('{') ? pattern.find('}') : NotFound; end != NotFound) {
            if (const std::optional<std::string> filling = FillPlaceholder(pattern.substr(1, end - 1), arguments)) {
                // The filling goes straight to the output and is not scanned again, so braces
                // inside an argument stay as they are.
                text += *filling;
                pattern.remove_prefix(end + 1);
                continue;
            }
        }
        text += pattern.front();
        pattern.remove_prefix(1);
    }
    return text;
}

} // namespace fizz
