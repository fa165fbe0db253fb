#include "Game/Table/Columns.h"

namespace fizz {

Json StoreAmount(const BigInt& amount)
{
    const std::vector<uint8_t> bytes = amount.ToBytes();
    return Json::Array(bytes.begin(), bytes.end());
}

BigInt ReadAmount(const Json& bytes)
{
    if (bytes.IsNull()) {
        return 0;
    }
    std::vector<uint8_t> read;
    read.reserve(bytes.AsArray().size());
    for (const Json& item : bytes.AsArray()) {
        const int byte = item.AsInt();
        if (!std::in_range<uint8_t>(byte)) {
            throw JsonError(fmt::format("{} is no byte", byte));
        }
        read.push_back(uint8_t(byte));
    }
    return BigInt::FromBytes(read);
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
    const std::string_view letter = type == ColumnType::Real ? "f" : type == ColumnType::Text ? "s" : "n";
    return fmt::format("{}_{}", isTyped ? letter : "", member);
}

} // namespace fizz
