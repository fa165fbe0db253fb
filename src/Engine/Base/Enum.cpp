/*
 * Turns the member list kept by FIZZ_ENUM into a table sorted by value, then finds values by
 * binary search and names by a linear scan. The names are views into the source text, which must
 * outlive the table.
 */
#include "Engine/Base/Enum.h"

#include "Engine/Base/Parse.h"

#include <algorithm>

namespace fizz {

EnumMembers::EnumMembers(EnumSource source) : _name(source.name)
{
    int32_t value = 0;
    for (const std::string_view declaration : Split(source.members, ',')) {
        const size_t equals = declaration.find('=');
        if (equals != std::string_view::npos) {
            // A given value restarts the count: "A, B, C = 5, D" yields 0, 1, 5 and 6.
            value = ParseInt(declaration.substr(equals + 1)).value();
        }
        if (const std::string_view name = Trim(declaration.substr(0, equals)); !name.empty()) {
            _members.push_back({name, value++});
        }
    }
    // Stable, because Find's lower_bound lands on the first of several equal values.
    std::ranges::stable_sort(_members, {}, &Member::value);
}

const EnumMembers::Member* EnumMembers::Find(int32_t value) const
{
    const auto found = std::ranges::lower_bound(_members, value, {}, &Member::value);
    return found != _members.end() && found->value == value ? &*found : nullptr;
}

std::string EnumMembers::ToString(int32_t value) const
{
    const Member* member = Find(value);
    return member ? std::string(member->name) : std::to_string(value);
}

std::optional<int32_t> EnumMembers::Parse(std::string_view text) const
{
    const auto found = std::ranges::find(_members, Trim(text), &Member::name);
    return found != _members.end() ? found->value : ParseInt(text);
}

} // namespace fizz
