#pragma once

#include "Engine/Base/BigInt.h"

namespace fizz {
class FacilityBase;
}

namespace fizz::drive {

// What is left to pay for a facility.
BigInt RemainingCost(const FacilityBase& facility);

// Of the facilities on offer, the one with the least left to pay: what the bot is saving for. Null when there is none.
FacilityBase* NextPurchase();

} // namespace fizz::drive
