/*
 * Works out what price levels earn and cost, and where the milestones among them lie. Prices are
 * found by position in a product's level list, milestones in a map by level that Load fills and
 * that must be filled before the lookups. The search for the next milestone also asks the price
 * table how far the list reaches.
 */
#include "Game/Table/ProductTables.h"

namespace fizz {

int ProductPriceTable::GetMaxLevel(int index) const
{
    return Group(index).empty() ? -1 : GroupSize(index);
}

const BigInt& ProductPriceTable::GetProductProfit(int priceIndex, int level) const
{
    // Levels count from 1 and positions from 0, so level 1 reads row 0.
    return RowAt(Group(priceIndex), int64_t{level} - 1).Profit;
}

const BigInt& ProductPriceTable::GetProductPrice(int priceIndex, int level) const
{
    return RowAt(Group(priceIndex), int64_t{level} - 1).Price;
}

ProductPriceTable::BulkPrice ProductPriceTable::GetProductMaximumPriceByCount(int priceIndex, int productCostBuff,
                                                                              int themaProductCost, const BigInt& count,
                                                                              int maxLevel, int level) const
{
    const std::span<const Row> levels = Group(priceIndex);
    if (maxLevel <= 0 || level <= 0) {
        return {RowAt(levels, level).Price, level};
    }

    const auto costToLeave = [&](int from) {
        return GetProductPrice(priceIndex, from) * themaProductCost / 100 * productCostBuff / 100;
    };
    BulkPrice bulk{0, level};
    while (bulk.addLevel <= std::ssize(levels) && bulk.addLevel < maxLevel) {
        const BigInt cost = costToLeave(bulk.addLevel);
        // With 35 to spend at level 3 and costs of 10, 20 and 40, the first two fit and the third
        // would make 70, so the result is a price of 30 and level 5.
        if (cost < 0 || bulk.price + cost > count) {
            break;
        }
        bulk.price += cost;
        ++bulk.addLevel;
    }
    if (bulk.price > 0) {
        return bulk;
    }
    return {costToLeave(bulk.addLevel), bulk.addLevel <= std::ssize(levels) ? bulk.addLevel : level};
}

void ProductJumpTable::Load()
{
    Table::Load();
    _byLevel.clear();
    for (const Row& row : DataList()) {
        // When two rows share a level, the later one stays.
        _byLevel.insert_or_assign(row.Lv, row);
    }
}

ProductJumpTable::Reward ProductJumpTable::GetRewardData(int level) const
{
    const auto found = _byLevel.find(level);
    return found != _byLevel.end() ? Reward{found->second.RewardType, found->second.RewardValue} : Reward{};
}

int ProductJumpTable::GetPreviousRewardLevel(int startLevel) const
{
    int previous = 1;
    for (const auto& [level, row] : _byLevel) {
        if (level > previous && level <= startLevel && row.IsReward()) {
            previous = level;
        }
    }
    return previous;
}

int ProductJumpTable::GetNextRewardLevel(int productPriceIndex, int startLevel) const
{
    const int top = GetTable<ProductPriceTable>().GetMaxLevel(productPriceIndex);
    // The map runs in ascending order, so the first match is the nearest. A missing price list has
    // a top of -1, which no positive level passes.
    for (const auto& [level, row] : _byLevel) {
        if (level >= startLevel && level <= top && row.IsReward()) {
            return level;
        }
    }
    return -1;
}

float ProductJumpTable::GetJumpValue(int level) const
{
    const auto found = _byLevel.find(level);
    return found != _byLevel.end() ? found->second.Jump : 1;
}

} // namespace fizz
