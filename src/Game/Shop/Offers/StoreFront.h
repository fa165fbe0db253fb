#pragma once

#include <string>
#include <string_view>

namespace fizz {

// The store that prices offers in real money. Nothing is billed: such an offer is granted at the tap.
namespace StoreFront {

std::string PriceLabel(std::string_view purchaseKey);

// Reports the purchase to the publisher, as a new transaction.
void LogPurchase(std::string_view purchaseKey, std::string itemName);

} // namespace StoreFront

} // namespace fizz
