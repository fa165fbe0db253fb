#pragma once

// What a bird's animator can be asked for. Its overlay is the carrying pose of the wings.
namespace fizz::bird {

// States, for Animator::Play.
namespace State {
inline constexpr const char* Idle = "Bird_Idle";
inline constexpr const char* IdleCarrying = "Bird_Idle_2";
inline constexpr const char* Run = "Bird_Run";
inline constexpr const char* Fly = "Bird_Fly";
inline constexpr const char* Catch = "Bird_Arm_Hold";
inline constexpr const char* Ride = "Bird_Robot";
inline constexpr const char* RideCarrying = "Bird_Arm_Hold_Robot";
inline constexpr const char* CashierIdle = "Bird_Cashier_Idle";
inline constexpr const char* CashierWork = "Bird_Cashier_Work";
inline constexpr const char* Sleep = "Bird_Sleep";
inline constexpr const char* Wake = "Bird_Wake";
} // namespace State

// For Animator::SetTrigger.
namespace Trigger {
inline constexpr const char* Run = "Run";
inline constexpr const char* Fly = "Fly";
inline constexpr const char* Stop = "Stop";
inline constexpr const char* StopCarrying = "Stop2";
inline constexpr const char* CashierIdle = "CashierIdle";
inline constexpr const char* CashierWork = "CashierWork";
inline constexpr const char* Sleep = "Sleep";
inline constexpr const char* Wake = "Wake";
} // namespace Trigger

// Raised as a foot comes down.
inline constexpr const char* FootstepEvent = "AddFootstep";

// The bool of a vehicle's animator.
inline constexpr const char* VehicleRuns = "IsRun";

} // namespace fizz::bird
