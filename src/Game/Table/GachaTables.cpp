/*
 * Draws costumes by weight: loading turns each pool's weights into running sums, and a draw looks
 * up a random number among them.
 */
#include "Game/Table/GachaTables.h"

#include "Engine/Engine.h"

namespace fizz {

bool GachaTable::isGacha(int gachaIndex) const
{
    return std::ranges::count(DataList(), gachaIndex, &Row::Index) > 0;
}

void GachaRatioTable::Load()
{
    Table::Load();
    _pools.Clear();
    for (const Row& row : DataList()) {
        const std::span<const GachaRatioData> pool = GetPool(row.Gacha);
        _pools.Add(row.Gacha, {(pool.empty() ? 0 : pool.back().CurrnetRatio) + row.Ratio, row});
    }
}

bool GachaRatioTable::CanGive(int gachaIndex) const
{
    const std::span<const GachaRatioData> pool = GetPool(gachaIndex);
    return !pool.empty() && pool.back().CurrnetRatio > 0;
}

int GachaRatioTable::RunCostumeGacha(int gachaIndex) const
{
    if (!CanGive(gachaIndex)) {
        return -1;
    }
    const std::span<const GachaRatioData> pool = GetPool(gachaIndex);
    const int roll = Rng().Range(0, pool.back().CurrnetRatio);
    // With weights 70 and 30 the sums are 70 and 100, so rolls 0 to 69 take the first row and 70
    // to 99 the second. A row of weight 0 adds nothing to the sum and is not drawn.
    const auto drawn = std::ranges::upper_bound(pool, roll, {}, &GachaRatioData::CurrnetRatio);
    return (drawn != pool.end() ? *drawn : pool.front()).GachaTableData.Costume;
}

} // namespace fizz
