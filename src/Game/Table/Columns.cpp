/*
 * Converts big amounts to and from stored JSON, reads enum values by name and composes column
 * names; text that it cannot read ends in a JsonError.
 */
#include "Game/Table/Columns.h"

#include <charconv>

namespace fizz {

Json StoreAmount(const BigInt& amount)
{
    // Each byte takes two digits, so that ReadAmount can cut the string into pairs: bytes 10 and
    // 255 give "0aff".
    return fmt::format("{:02x}", fmt::join(amount.ToBytes(), ""));
}

BigInt ReadAmount(const Json& stored)
{
    if (stored.IsNull()) {
        return 0;
    }
    const std::string& digits = stored.AsString();
    // Rounds up, so that an odd last digit is not dropped: "abc" makes two pairs, the second stops
    // at the string's terminator, and the check below throws.
    std::vector<uint8_t> bytes((digits.size() + 1) / 2);
    for (size_t at = 0; at < bytes.size(); ++at) {
        const char* pair = digits.c_str() + 2 * at;
        if (std::from_chars(pair, pair + 2, bytes[at], 16).ptr != pair + 2) {
            throw JsonError(fmt::format("\"{}\" is no list of bytes", digits));
        }
    }
    return BigInt::FromBytes(bytes);
}

int detail::ReadEnumName(const EnumMembers& members, const Json& name)
{
    const std::optional<int> value = members.Parse(name.AsString());
    if (!value) {
        throw JsonError(fmt::format("\"{}\" is no {}", name.AsString(), members.Name()));
    }
    return *value;
}

std::string detail::ColumnName(std::string_view member, ColumnType type, bool isTyped)
{
    // A typed column Index that is neither Real nor Text becomes "n_Index", an untyped one
    // "_Index".
    const std::string_view letter = type == ColumnType::Real ? "f" : type == ColumnType::Text ? "s" : "n";
    return fmt::format("{}_{}", isTyped ? letter : "", member);
}

} // namespace fizz
