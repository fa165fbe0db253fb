#pragma once

namespace fizz {

// The rows of the advertisement table that the game asks for by id.
namespace AdRow {
inline constexpr int Atm = 81001;
inline constexpr int Guard = 82001;
inline constexpr int PlayerSpeed = 83001;
inline constexpr int CustomerSpeed = 83002;
inline constexpr int StaffSpeed = 83003;
inline constexpr int Income = 83004;
inline constexpr int Customers = 83005;
inline constexpr int RewardBoost = 86001;
} // namespace AdRow

// How many kinds of product the VIP's bubbles and order screen have room for.
inline constexpr int LargestVipOrder = 6;

} // namespace fizz
