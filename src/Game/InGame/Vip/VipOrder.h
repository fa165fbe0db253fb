#pragma once

#include "Engine/Base/BigInt.h"
#include "Game/UserData/RecordTypes.h"

#include <span>

// What a VIP orders, and what that pays. An order is a count for each of its products.
namespace fizz {

class Random;

// From the products of the shelves, dearest first. The first is always ordered, each of the others half of the time,
// and the last for certain unless a product came twice. A count that no longer fits ends the order.
IdMap<int> DrawVipOrder(std::span<const int> shelfProducts, Random& random);

// At today's prices; and with the VIP's bonus, the buff and an advertisement's bonus on top.
BigInt VipOrderValue(const IdMap<int>& order);
BigInt VipReward(const IdMap<int>& order, bool isAd);

} // namespace fizz
