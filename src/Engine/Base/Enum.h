#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Declares an enumeration that knows the names of its members. Values, where given, are decimal literals.
//
//     FIZZ_ENUM(GradeType, None, Common, Rare = 2);
//
// It keeps the member list as one string and parses that on first use, so it costs the compiler nothing.
#define FIZZ_ENUM(Name, ...)                                                                                           \
    enum class Name : int32_t { __VA_ARGS__ };                                                                         \
    [[maybe_unused]] constexpr ::fizz::EnumSource SourceOf(Name)                                                       \
    {                                                                                                                  \
        return {#Name, #__VA_ARGS__};                                                                                  \
    }                                                                                                                  \
    static_assert(true)

namespace fizz {

struct EnumSource {
    std::string_view name;
    std::string_view members;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { SourceOf(value); };

// The members of one enumeration, in ascending order of value. Of two with one value, the first declared names it.
class EnumMembers {
public:
    struct Member {
        std::string_view name;
        int32_t value = 0;
    };

    explicit EnumMembers(EnumSource source);

    template <NamedEnum E>
    static const EnumMembers& Of()
    {
        static const EnumMembers members(SourceOf(E{}));
        return members;
    }

    std::string_view Name() const { return _name; }
    std::span<const Member> All() const { return _members; }
    const Member* Find(int32_t value) const;
    std::string ToString(int32_t value) const;
    std::optional<int32_t> Parse(std::string_view text) const;

private:
    std::string_view _name;
    std::vector<Member> _members;
};

// The member's name, or the number when no member has the value.
template <NamedEnum E>
std::string ToString(E value)
{
    return EnumMembers::Of<E>().ToString(int32_t(value));
}

// Reads a member's exact name or any whole number; blanks around it are ignored.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view text)
{
    const std::optional<int32_t> value = EnumMembers::Of<E>().Parse(text);
    return value ? std::optional(E(*value)) : std::nullopt;
}

// Whether a member has the value.
template <NamedEnum E>
bool IsDefined(E value)
{
    return EnumMembers::Of<E>().Find(int32_t(value)) != nullptr;
}

// Every member, in ascending order of value.
template <NamedEnum E>
std::vector<E> EnumValues()
{
    std::vector<E> values;
    for (const EnumMembers::Member& member : EnumMembers::Of<E>().All()) {
        values.push_back(E(member.value));
    }
    return values;
}

} // namespace fizz

template <fizz::NamedEnum E>
struct fmt::formatter<E> : fmt::formatter<std::string_view> {
    auto format(E value, fmt::format_context& context) const
    {
        return fmt::formatter<std::string_view>::format(fizz::ToString(value), context);
    }
};
