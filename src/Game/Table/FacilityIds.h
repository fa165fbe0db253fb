#pragma once

// The ids under which steps, missions and texts know the facilities that have no product.
namespace fizz::FacilityId {

inline constexpr int Counter = 11101;
inline constexpr int TrashCan = 11102; // Litter is reported under it too.
inline constexpr int VipSpot = 34001;

// A staff room has the id of its NPC, but the first cashier's is reported to the missions under one of its own.
inline constexpr int FirstCashier = 32001;
inline constexpr int FirstStaffRoom = 11103;

constexpr int AsReported(int valueId)
{
    return valueId == FirstCashier ? FirstStaffRoom : valueId;
}

} // namespace fizz::FacilityId
