/*
 * Cuts the line of a command into words and turns them into numbers, points or times. The
 * constructor trims the line once, and the readers take from the front of _rest by way of Word and
 * Rest, so a missing argument throws in one place.
 */
#include "Drive/Arguments.h"

#include "Engine/Base/Parse.h"

#include <fmt/format.h>

#include <cmath>
#include <optional>
#include <utility>

namespace fizz::drive {
namespace {

constexpr std::string_view Blanks = " \t\r";

template <class T>
T Require(const std::string& word, std::optional<T> (*parse)(std::string_view), std::string_view kind)
{
    if (const std::optional<T> value = parse(word)) {
        return *value;
    }
    throw CommandError(fmt::format("\"{}\" is not {}", word, kind));
}

} // namespace

Arguments::Arguments(std::string_view line)
{
    // In "tap a#b # note" the first # follows a letter and is passed over, which leaves "tap a#b".
    size_t comment = line.find('#');
    while (comment != line.npos && comment > 0 && Blanks.find(line[comment - 1]) == Blanks.npos) {
        comment = line.find('#', comment + 1);
    }
    _rest = Trim(line.substr(0, comment));
}

bool Arguments::StartsWithNumber() const
{
    return ParseDouble(_rest.substr(0, _rest.find_first_of(Blanks))).has_value();
}

std::string Arguments::Word()
{
    const std::string rest = Rest();
    const size_t end = std::min(rest.find_first_of(Blanks), rest.size());
    // Trimming puts the next word at the very front; with a blank there, the next call would give
    // an empty word.
    _rest = Trim(std::string_view(rest).substr(end));
    return rest.substr(0, end);
}

double Arguments::Number()
{
    return Require(Word(), ParseDouble, "a number");
}

int Arguments::Integer()
{
    return Require(Word(), ParseInt, "a whole number");
}

double Arguments::Seconds(bool isBackAllowed)
{
    constexpr double Century = 100.0 * 365 * 24 * 60 * 60;
    const double seconds = Number();
    if ((seconds < 0 && !isBackAllowed) || std::abs(seconds) > Century) {
        throw CommandError(fmt::format("{} is not a length of time", seconds));
    }
    return seconds;
}

Vec2 Arguments::Point()
{
    // Braces evaluate from left to right, so x is taken before y; arguments in parentheses would
    // not promise that.
    return Vec2{Number(), Number()};
}

std::string Arguments::Rest()
{
    if (IsEmpty()) {
        throw CommandError("an argument is missing");
    }
    return std::exchange(_rest, {});
}

void Arguments::End() const
{
    if (!IsEmpty()) {
        throw CommandError(fmt::format("\"{}\" is too much", _rest));
    }
}

} // namespace fizz::drive
