#pragma once

#include <string>
#include <string_view>

namespace fizz {

// The store that prices offers in real money. Nothing is billed: such an offer is granted at the tap.
namespace StoreFront {

std::string PriceLabel(std::string_view purchaseKey);

// Reports the purchase to the publisher, as a new transaction.
void LogPurchase(std::string_view purchaseKey, std::string itemName);

// Ends every purchase, once the record holds all that it gives and all that it changes: the record goes to the disk
// now rather than with the next timed write, so that a crash, a kill or the power gone a moment later keeps what was
// paid for. A reward of something else that is still on its way is paid with it, as by every write.
void CompletePurchase();

} // namespace StoreFront

} // namespace fizz
