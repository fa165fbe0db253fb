#pragma once

#include <string_view>
#include <tuple>
#include <utility>

// The members of a plain struct, with their names, found from its declaration alone.
namespace fizz::reflect {
namespace detail {

struct Anything {
    template <class T>
    operator T() const;
};

// A struct has as many members as the longest list of values that it can be built from.
template <class T, class... Values>
constexpr size_t CountFields()
{
    if constexpr (requires { T{Values{}..., Anything{}}; }) {
        return CountFields<T, Values..., Anything>();
    } else {
        return sizeof...(Values);
    }
}

// The compiler spells out a template's argument in the function's name: "... [T = fizz::Row]". This is its last word.
constexpr std::string_view LastWord(std::string_view function)
{
    function = function.substr(0, function.find_last_not_of("])}") + 1);
    return function.substr(function.find_last_of(" .:") + 1);
}

template <class T>
constexpr auto SpellType()
{
    return LastWord(__PRETTY_FUNCTION__);
}

template <auto Address>
constexpr auto SpellAddress()
{
    return LastWord(__PRETTY_FUNCTION__);
}

// Only the addresses of its members are used.
template <class T>
inline const T Specimen{};

} // namespace detail

template <class T>
inline constexpr size_t FieldCount = detail::CountFields<T>();

// References to the members, in order. The language offers no way to write this once for every count.
template <class T>
constexpr auto Tie(T& object)
{
    // clang-format off
#define FIZZ_TIE(count, ...) \
    if constexpr (FieldCount<std::remove_const_t<T>> == count) { auto& [__VA_ARGS__] = object; return std::tie(__VA_ARGS__); }
    FIZZ_TIE(1, a)
    FIZZ_TIE(2, a, b)
    FIZZ_TIE(3, a, b, c)
    FIZZ_TIE(4, a, b, c, d)
    FIZZ_TIE(5, a, b, c, d, e)
    FIZZ_TIE(6, a, b, c, d, e, f)
    FIZZ_TIE(7, a, b, c, d, e, f, g)
    FIZZ_TIE(8, a, b, c, d, e, f, g, h)
    FIZZ_TIE(9, a, b, c, d, e, f, g, h, i)
    FIZZ_TIE(10, a, b, c, d, e, f, g, h, i, j)
    FIZZ_TIE(11, a, b, c, d, e, f, g, h, i, j, k)
    FIZZ_TIE(12, a, b, c, d, e, f, g, h, i, j, k, l)
    FIZZ_TIE(13, a, b, c, d, e, f, g, h, i, j, k, l, m)
    FIZZ_TIE(14, a, b, c, d, e, f, g, h, i, j, k, l, m, n)
    FIZZ_TIE(15, a, b, c, d, e, f, g, h, i, j, k, l, m, n, o)
    FIZZ_TIE(16, a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p)
    FIZZ_TIE(17, a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q)
    FIZZ_TIE(18, a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r)
    FIZZ_TIE(19, a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s)
    FIZZ_TIE(20, a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t)
    FIZZ_TIE(21, a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u)
    FIZZ_TIE(22, a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u, v)
    FIZZ_TIE(23, a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u, v, w)
    FIZZ_TIE(24, a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u, v, w, x)
#undef FIZZ_TIE
    // clang-format on
}

// Without its namespace.
template <class T>
inline constexpr std::string_view TypeName = detail::SpellType<T>();

template <class T, size_t Position>
inline constexpr std::string_view FieldName = detail::SpellAddress<&std::get<Position>(Tie(detail::Specimen<T>))>();

} // namespace fizz::reflect
