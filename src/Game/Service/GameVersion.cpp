/*
 * Compares versions by turning them into lists of numbers, and looks a version up in a list by its
 * text.
 */
#include "Game/Service/GameVersion.h"

#include "Engine/Base/Parse.h"

#include <algorithm>

namespace fizz::GameVersion {
namespace {

// Without the zeros at the end; none at all for a text that is no version.
std::vector<int> NumbersOf(std::string_view version)
{
    std::vector<int> numbers;
    for (const std::string_view piece : Split(version, '.')) {
        const std::optional<int> number = ParseInt(piece);
        if (!number || *number < 0) {
            return {};
        }
        numbers.push_back(*number);
    }
    // A vector that runs out first compares as smaller, so without this "1.2" would be below
    // "1.2.0".
    while (!numbers.empty() && numbers.back() == 0) {
        numbers.pop_back();
    }
    return numbers;
}

} // namespace

bool IsAtLeast(std::string_view version, std::string_view minimum)
{
    // Compares number by number: "1.10" gives {1, 10}, which is above the {1, 9} of "1.9". An
    // unreadable version gives an empty list, below a minimum such as "1.0".
    return NumbersOf(version) >= NumbersOf(minimum);
}

bool IsUpdateRequired(std::string_view currentVersion, std::string_view updateVersions)
{
    // This is a match of text, spaces aside, so "1.2" does not match an entry "1.2.0".
    const auto isCurrent = [&](std::string_view entry) { return Trim(entry) == Trim(currentVersion); };
    return !updateVersions.empty() && std::ranges::any_of(Split(updateVersions, ','), isCurrent);
}

} // namespace fizz::GameVersion
