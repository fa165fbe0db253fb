/*
 * Checks BigInt where built-in numbers give out: beyond 64 bits, at the edges of conversions, and
 * in its form as text and bytes.
 */
#include "Engine/Base/BigInt.h"

#include <gtest/gtest.h>

namespace fizz {
namespace {

TEST(BigInt, CalculatesBeyond64BitsAndDividesTowardsZero)
{
    EXPECT_EQ(fmt::format("{}", 1 + BigInt(UINT64_MAX) * 10), "184467440737095516151");
    EXPECT_EQ(BigInt(-7) / 2, -3);
    // The remainder takes the sign of the dividend, so that -3 * 2 + -1 gives -7 again.
    EXPECT_EQ(BigInt(-7) % 2, -1);
    EXPECT_LT(INT64_MAX, BigInt::Pow(10, 19));
    EXPECT_THROW(BigInt(1) / 0, std::domain_error);
}

TEST(BigInt, ParsesOnlyDigits)
{
    EXPECT_EQ(BigInt::Parse("-0012"), BigInt(-12));
    for (const char* text : {"", "-", "1 2", " 1", "1.0", "1e3", "0x10", "--1"}) {
        EXPECT_FALSE(BigInt::Parse(text)) << text;
    }
}

TEST(BigInt, ConvertsWithoutWrapping)
{
    const BigInt huge = BigInt::Pow(10, 400);
    // Too large a value stops at the nearest limit of the target type.
    EXPECT_EQ(huge.ToInt(), INT32_MAX);
    EXPECT_EQ((-huge).ToInt64(), INT64_MIN);
    EXPECT_EQ(huge.ToDouble(), HUGE_VAL);
    // As doubles both would be infinite and their quotient NaN, so the ratio must be formed before
    // converting.
    EXPECT_DOUBLE_EQ(BigInt::Ratio(huge, huge * 4), 0.25);
    EXPECT_EQ(BigInt::FromDouble(-2.9), -2);
    EXPECT_THROW(BigInt::FromDouble(NAN), std::domain_error);
}

TEST(BigInt, BytesAreTheShortestTwosComplement)
{
    // The lowest byte comes first. 128 needs a second byte of 0, because a lone 128 has its sign
    // bit set and means -128.
    const std::pair<int, std::vector<uint8_t>> cases[] = {
        {0, {0}}, {127, {127}}, {128, {128, 0}}, {256, {0, 1}}, {-1, {255}}, {-128, {128}}, {-129, {127, 255}},
    };
    for (const auto& [value, bytes] : cases) {
        EXPECT_EQ(BigInt(value).ToBytes(), bytes);
        EXPECT_EQ(BigInt::FromBytes(bytes), value);
    }
}

} // namespace
} // namespace fizz
