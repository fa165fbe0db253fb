#pragma once

#include "Engine/Base/Ref.h"
#include "Game/Table/ShopTables.h"

#include <span>
#include <vector>

namespace fizz {

class Node;

// What a package holds, and how the player gets it.
namespace Packages {

// Only a step of a step package can give a buff that lasts for the theme.
enum class Buffs { Timed, AsTheRowSays };

std::span<const PackageTableData> Contents(int package);
std::vector<PackageTableData> Displayed(int package);

// Grants every row, shown or not. Coins for offline earnings fly from `origin`, if it is still there.
void Grant(int package, const Ref<Node>& origin, Buffs buffs = Buffs::Timed);

// Records the purchase of a shop row's package, with all that it implies, and grants it.
void Buy(const ShopTableData& row, const Ref<Node>& origin);

} // namespace Packages

} // namespace fizz
