#pragma once

// What the first stage's tutorial spot takes for granted, and the content compiler therefore checks.
namespace fizz::opening {

inline constexpr int Stage = 101;

// Rows of the stage missions.
inline constexpr int CleanMission = 1;
inline constexpr int CounterMission = 2;
inline constexpr int BoatMission = 4;

// The steps' content ids.
inline constexpr int Counter = 11101;
inline constexpr int TrashCan = 11102;
inline constexpr int Boat = 10111;

// The litter is all the money that a new player has.
inline constexpr int LitterCount = 2;
inline constexpr int LitterPrice = 50;

} // namespace fizz::opening
