/*
 * Reads numbers, booleans and colours out of text, and answers with an empty optional when the
 * text as a whole does not fit the form. The number readers share one template, which trims first;
 * colours are taken untrimmed. Trimmed and split pieces are views into the caller's characters, so
 * those must outlive them.
 */
#include "Engine/Base/Parse.h"

#include "Engine/Base/Math.h"

#include <charconv>
#include <cmath>

namespace fizz {
namespace {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text)
{
    text = Trim(text);
    // from_chars takes a minus but no plus, so one plus is dropped here. "+-5" keeps its plus and
    // fails instead of reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The end check turns down "12px"; the finite check turns down "inf" and "nan", which
    // from_chars accepts.
    if (error != std::errc{} || stop != end || !std::isfinite(number)) {
        return std::nullopt;
    }
    return number;
}

} // namespace

std::string_view Trim(std::string_view text)
{
    constexpr std::string_view Blanks = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(Blanks);
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    for (size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // The rest after the last separator: "a,,b" gives "a", "" and "b", and an empty text gives one
    // empty piece.
    pieces.push_back(text);
    return pieces;
}

std::optional<int32_t> ParseInt(std::string_view text)
{
    return ParseNumber<int32_t>(text);
}

std::optional<int64_t> ParseLong(std::string_view text)
{
    return ParseNumber<int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text)
{
    return ParseNumber<float>(text);
}

std::optional<double> ParseDouble(std::string_view text)
{
    return ParseNumber<double>(text);
}

std::string ToUpper(std::string_view text)
{
    std::string upper(text);
    for (char& c : upper) {
        c = c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
    }
    return upper;
}

std::optional<bool> ParseBool(std::string_view text)
{
    const std::string word = ToUpper(Trim(text));
    return word == "TRUE" || word == "FALSE" ? std::optional(word == "TRUE") : std::nullopt;
}

std::optional<Color> ParseColor(std::string_view digits)
{
    uint32_t value = 0;
    const char* end = digits.data() + digits.size();
    if ((digits.size() != 6 && digits.size() != 8) || std::from_chars(digits.data(), end, value, 16).ptr != end) {
        return std::nullopt;
    }
    // With eight digits the lowest byte is alpha: "11223380" gives 0x112233 with alpha 128/255.
    return digits.size() == 6 ? Color::Hex(value) : Color::Hex(value >> 8, float(value & 255) / 255);
}

} // namespace fizz
