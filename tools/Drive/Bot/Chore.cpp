/*
 * Builds the bot's list of chores and keeps it sorted by rank as each is added.
 */
#include "Drive/Bot/Chore.h"

#include <algorithm>

namespace fizz::drive {

Chores Chores::All()
{
    Chores chores;
    AddPurchaseChores(chores);
    AddMartChores(chores);
    AddShopChores(chores);
    AddMissionChores(chores);
    AddVipChores(chores);
    AddUpgradeChores(chores);
    AddProgressChores(chores);
    return chores;
}

void Chores::Insert(Entry entry)
{
    // The upper bound lies behind all equal ranks, so a later chore goes after them.
    const auto place = std::ranges::upper_bound(_entries, entry.rank, {}, &Entry::rank);
    _entries.insert(place, std::move(entry));
}

} // namespace fizz::drive
