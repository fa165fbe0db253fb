#include "Game/Character/Player.h"

#include <gtest/gtest.h>

namespace fizz {
namespace {

TEST(PlayerTest, PaysInTenthsOfTheCost)
{
    const BigInt huge = BigInt::Pow(10, 40);
    const struct {
        BigInt cost, remaining, money, instalment;
    } cases[] = {
        {1000, 1000, 5000, 100},
        {1000, 95, 5000, 95}, // Never more than is left ...
        {1000, 1000, 30, 30}, // ... or than there is.
        {25, 25, 99, 2},      // Halves go to the even neighbour.
        {35, 35, 99, 4},
        {26, 26, 99, 3},
        {5, 5, 99, 1},
        {300, 500, 999, 50}, // The cost has fallen since it was recorded.
        {huge + 15, huge, huge, huge / 10 + 2},
    };
    for (const auto& [cost, remaining, money, instalment] : cases) {
        EXPECT_EQ(Player::Instalment(cost, remaining, money), instalment) << cost;
    }
}

} // namespace
} // namespace fizz
