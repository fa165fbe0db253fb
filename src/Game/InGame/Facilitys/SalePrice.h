#pragma once

#include "Engine/Base/BigInt.h"

namespace fizz {

// What the counter takes for one of a product, with all the buffs; 0 for one that the stage does not offer.
BigInt GetSalePrice(int productIndex);

// What the trash can pays for one: half of its first price, halves to even.
BigInt GetRefund(int productIndex);

} // namespace fizz
