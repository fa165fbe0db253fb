/*
 * Converts a stage layout to JSON and back by recursing through its types at compile time, and
 * builds the addresses of a template and its layout. Write and Read branch on the same kinds of
 * type in the same way, and both take a struct's members from Members, so a change to one needs
 * its match in the other.
 */
#include "Game/Table/StageLayout.h"

#include "Engine/Base/Json.h"
#include "Engine/Base/Reflect.h"

// A layout is only ever read by the build that wrote it, so each struct is stored as the plain list of its members.
namespace fizz {

namespace {

template <class T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;

// The tuple holds references, so Read fills the struct itself through it. Write passes a const
// object, which is why const is stripped before the comparison with Vec2.
template <class T>
auto Members(T& value)
{
    if constexpr (std::same_as<std::remove_const_t<T>, Vec2>) {
        return std::tie(value.x, value.y);
    } else {
        return reflect::Tie(value);
    }
}

template <class T>
Json Write(const T& value)
{
    // Booleans and enums become numbers too: a mirrored Tappable prop ends in 4, 1.
    if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
        return int(value);
    } else if constexpr (std::same_as<T, float> || std::same_as<T, std::string>) {
        return value;
    } else if constexpr (List<T>) {
        Json::Array items;
        std::ranges::transform(value, std::back_inserter(items), Write<typename T::value_type>);
        return items;
    } else {
        return std::apply([](const auto&... members) { return Json::Array{Write(members)...}; }, Members(value));
    }
}

template <class T>
void Read(const Json& stored, T& value)
{
    if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
        value = T(stored.AsInt());
    } else if constexpr (std::same_as<T, float>) {
        value = stored.AsFloat();
    } else if constexpr (std::same_as<T, std::string>) {
        value = stored.AsString();
    } else if constexpr (List<T>) {
        // Items are appended, so the vector must be empty beforehand; ReadStageLayout starts from
        // a fresh layout.
        for (const Json& item : stored.AsArray()) {
            Read(item, value.emplace_back());
        }
    } else {
        // A Prop, for example, needs exactly four entries. Checking first also keeps the iterator
        // below within the array.
        if (stored.AsArray().size() != std::tuple_size_v<decltype(Members(value))>) {
            throw JsonError("The layout is of another version");
        }
        auto item = stored.AsArray().begin();
        // The comma fold runs from left to right, which pairs each entry with its member.
        std::apply([&](auto&... members) { (Read(*item++, members), ...); }, Members(value));
    }
}

} // namespace

std::string StageTemplateAddress(std::string_view themeFolder, int stageIndex)
{
    return fmt::format("Stages/{}/Stage_{}.prefab", themeFolder, stageIndex);
}

std::string StageLayoutAddress(std::string_view templateAddress)
{
    return fmt::format("{}.json", templateAddress);
}

Json WriteStageLayout(const StageLayout& layout)
{
    return Write(layout);
}

StageLayout ReadStageLayout(const Json& stored)
{
    StageLayout layout;
    Read(stored, layout);
    return layout;
}

} // namespace fizz
