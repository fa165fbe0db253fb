/*
 * Arbitrary-size arithmetic is delegated to GMP, with checks around the calls that would abort or
 * misread their input. Text is validated before GMP sees it, divisors are tested for zero, and
 * conversions to built-in integers saturate. The byte form is two's complement, which GMP does not
 * offer, so it is built from an unsigned import or export plus a correction for negative numbers.
 */
#include "Engine/Base/BigInt.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <ostream>
#include <stdexcept>

namespace fizz {
namespace {

constexpr uint8_t SignBit = 0x80;

// GMP would end the process.
void RefuseZero(const BigInt& divisor)
{
    if (divisor.IsZero()) {
        throw std::domain_error("Division by zero");
    }
}

} // namespace

std::optional<BigInt> BigInt::Parse(std::string_view text)
{
    const bool isNegative = text.starts_with('-');
    if (isNegative || text.starts_with('+')) {
        text.remove_prefix(1);
    }
    // GMP's own parser also accepts white space and a further minus sign, so only bare digits are
    // let through. A sign alone or a second sign gives nullopt.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    BigInt result;
    mpz_set_str(result._value, std::string(text).c_str(), 10);
    return isNegative ? -result : result;
}

std::string BigInt::ToString() const
{
    // The size estimate leaves out the minus sign and the terminator, hence the 2. It can also be
    // one digit too large, so the text is cut to its real length below.
    std::string text(mpz_sizeinbase(_value, 10) + 2, '\0');
    mpz_get_str(text.data(), 10, _value);
    text.resize(std::strlen(text.c_str()));
    return text;
}

BigInt BigInt::FromDouble(double value)
{
    // GMP cannot convert these values, so they are refused before the call.
    if (!std::isfinite(value)) {
        throw std::domain_error(fmt::format("{} is not a whole number", value));
    }
    BigInt result;
    mpz_set_d(result._value, value);
    return result;
}

double BigInt::ToDouble() const
{
    return Ratio(*this, 1);
}

int32_t BigInt::ToInt() const
{
    using Limits = std::numeric_limits<int32_t>;
    // Saturates twice: a value beyond 64 bits is first brought to the 64-bit limit, then to the
    // 32-bit one. 5000000000 gives 2147483647.
    return int32_t(std::clamp<int64_t>(ToInt64(), Limits::min(), Limits::max()));
}

int64_t BigInt::ToInt64() const
{
    using Limits = std::numeric_limits<int64_t>;
    if (mpz_fits_slong_p(_value)) {
        return mpz_get_si(_value);
    }
    return Sign() < 0 ? Limits::min() : Limits::max();
}

BigInt BigInt::FromBytes(std::span<const uint8_t> bytes)
{
    BigInt result;
    // Reads single bytes, lowest first, as an unsigned number.
    mpz_import(result._value, bytes.size(), -1, 1, 0, 0, bytes.data());
    // A set top bit means negative: the byte 0xFF is read as 255, and 255 - 256 gives -1.
    if (!bytes.empty() && (bytes.back() & SignBit)) {
        result -= Pow(256, unsigned(bytes.size()));
    }
    return result;
}

std::vector<uint8_t> BigInt::ToBytes() const
{
    // A negative number is the number one above it, without its sign and with every bit flipped.
    const bool isNegative = Sign() < 0;
    // For -128 the magnitude is 127, or 0x7F, which flips to 0x80. For -1 it is 0, which flips to
    // 0xFF.
    const BigInt magnitude = isNegative ? -(*this + 1) : *this;
    // Leaves room for a clear sign bit: 127 has 7 bits and takes one byte, 128 has 8 and takes
    // two. Zero exports nothing, and the zero-filled vector already holds its one byte.
    std::vector<uint8_t> bytes(mpz_sizeinbase(magnitude._value, 2) / 8 + 1);
    mpz_export(bytes.data(), nullptr, -1, 1, 0, 0, magnitude._value);
    if (isNegative) {
        for (uint8_t& byte : bytes) {
            byte = uint8_t(~byte);
        }
    }
    return bytes;
}

BigInt BigInt::Pow(const BigInt& base, unsigned exponent)
{
    BigInt result;
    mpz_pow_ui(result._value, base._value, exponent);
    return result;
}

double BigInt::Ratio(const BigInt& part, const BigInt& whole)
{
    if (whole.IsZero()) {
        return 0;
    }
    long partExponent = 0;
    long wholeExponent = 0;
    // Each number is split into a fraction of at least 0.5 and below 1 in size and a power of two,
    // so neither overflows. For 6 / 4 that is 0.75 / 0.5 with equal exponents, giving 1.5.
    const double quotient = mpz_get_d_2exp(&partExponent, part._value) / mpz_get_d_2exp(&wholeExponent, whole._value);
    return std::scalbln(quotient, partExponent - wholeExponent);
}

BigInt& BigInt::operator+=(const BigInt& other)
{
    mpz_add(_value, _value, other._value);
    return *this;
}

BigInt& BigInt::operator-=(const BigInt& other)
{
    mpz_sub(_value, _value, other._value);
    return *this;
}

BigInt& BigInt::operator*=(const BigInt& other)
{
    mpz_mul(_value, _value, other._value);
    return *this;
}

BigInt& BigInt::operator/=(const BigInt& other)
{
    // Checked before anything is written, so the value is unchanged when this throws.
    RefuseZero(other);
    mpz_tdiv_q(_value, _value, other._value);
    return *this;
}

BigInt& BigInt::operator%=(const BigInt& other)
{
    RefuseZero(other);
    // The remainder takes the sign of the dividend: -7 % 2 is -1, matching -7 / 2 = -3.
    mpz_tdiv_r(_value, _value, other._value);
    return *this;
}

BigInt BigInt::operator-() const
{
    BigInt result;
    mpz_neg(result._value, _value);
    return result;
}

std::ostream& operator<<(std::ostream& out, const BigInt& value)
{
    return out << value.ToString();
}

} // namespace fizz
