#pragma once

#include <fmt/format.h>
#include <gmp.h>

#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fizz {

// A whole number of any size. It mixes with the built-in integers and divides as they do, towards zero; a
// floating-point number never turns into one unasked.
class BigInt {
public:
    BigInt() noexcept { mpz_init(_value); }
    template <std::signed_integral T>
    BigInt(T value)
    {
        mpz_init_set_si(_value, value);
    }
    template <std::unsigned_integral T>
        requires(!std::same_as<T, bool>)
    BigInt(T value)
    {
        mpz_init_set_ui(_value, value);
    }
    BigInt(const BigInt& other) { mpz_init_set(_value, other._value); }
    BigInt(BigInt&& other) noexcept : BigInt() { mpz_swap(_value, other._value); }
    BigInt& operator=(BigInt other) noexcept
    {
        mpz_swap(_value, other._value);
        return *this;
    }
    ~BigInt() { mpz_clear(_value); }

    // Decimal digits after an optional sign, and nothing else.
    static std::optional<BigInt> Parse(std::string_view text);
    std::string ToString() const;

    // Drops the fraction. Throws for an infinity or a NaN.
    static BigInt FromDouble(double value);
    // The nearest double towards zero; an infinity when there is none that large.
    double ToDouble() const;

    // A value that does not fit gives the nearest one that does.
    int32_t ToInt() const;
    int64_t ToInt64() const;

    // Two's complement, lowest byte first, as short as it can be. No bytes read as zero.
    static BigInt FromBytes(std::span<const uint8_t> bytes);
    std::vector<uint8_t> ToBytes() const;

    static BigInt Pow(const BigInt& base, unsigned exponent);
    // A quotient with its fraction, also of two numbers too large for a double. Zero when `whole` is.
    static double Ratio(const BigInt& part, const BigInt& whole);
    BigInt Abs() const { return Sign() < 0 ? -*this : *this; }
    int Sign() const { return mpz_sgn(_value); }
    bool IsZero() const { return Sign() == 0; }

    // Dividing by zero throws.
    BigInt& operator+=(const BigInt& other);
    BigInt& operator-=(const BigInt& other);
    BigInt& operator*=(const BigInt& other);
    BigInt& operator/=(const BigInt& other);
    BigInt& operator%=(const BigInt& other);
    BigInt operator-() const;

    friend BigInt operator+(BigInt a, const BigInt& b) { return std::move(a += b); }
    friend BigInt operator-(BigInt a, const BigInt& b) { return std::move(a -= b); }
    friend BigInt operator*(BigInt a, const BigInt& b) { return std::move(a *= b); }
    friend BigInt operator/(BigInt a, const BigInt& b) { return std::move(a /= b); }
    friend BigInt operator%(BigInt a, const BigInt& b) { return std::move(a %= b); }
    friend bool operator==(const BigInt& a, const BigInt& b) { return mpz_cmp(a._value, b._value) == 0; }
    friend std::strong_ordering operator<=>(const BigInt& a, const BigInt& b)
    {
        return mpz_cmp(a._value, b._value) <=> 0;
    }
    friend std::ostream& operator<<(std::ostream& out, const BigInt& value);

private:
    mpz_t _value;
};

} // namespace fizz

template <>
struct fmt::formatter<fizz::BigInt> : formatter<std::string_view> {
    auto format(const fizz::BigInt& value, format_context& context) const
    {
        return formatter<std::string_view>::format(value.ToString(), context);
    }
};
