/*
 * Estimates what the stage would earn over a span of time, and tells the missions once its
 * products have reached their last price level. Both walk cachedProductData, the products that the
 * stage's steps brought in, and take prices, levels and making times from the user data and the
 * tables. Neither changes the stage.
 */
#include "Game/InGame/StageObject.h"

#include "Game/Core/GameConfig.h"
#include "Game/Mission/MissionManager.h"
#include "Game/Table/ProductTables.h"
#include "Game/Upgrade/UpgradeRules.h"
#include "Game/UserData/UserData.h"

namespace fizz {

namespace {

// An upgradable product takes its time from the table in hundredths of a second, so an entry of
// 250 yields 2.5 seconds. Any other product has its MakeTime used as seconds directly.
float MakeSeconds(const ProductTableData& product)
{
    if (product.UpradeMakeTime <= 0) {
        return float(product.MakeTime);
    }
    const int level = UserData::Instance().GetProductMakeTimeUpgradeLevel(product.Index);
    return float(GetTable<ProductMakeTimeTable>().GetProductMakeTime(product.UpradeMakeTime, level)) / 100;
}

} // namespace

BigInt StageObject::GetTimeRevenue(int64_t seconds) const
{
    BigInt total;
    for (const auto& [productIndex, isPrepared] : cachedProductData) {
        const ProductTableData& product = GetTable<ProductTable>().GetData(productIndex);
        const float makeSeconds = MakeSeconds(product);
        // The first product earns from the start, so that a reward is never nothing.
        const bool earns = isPrepared || productIndex == cachedProductData.front().first;
        if (earns && makeSeconds > 0 && seconds > 0) {
            const BigInt price = isPrepared ? UserData::Instance().userStageData.GetProductPrice(productIndex)
                                            : GetTable<ProductPriceTable>().GetProductProfit(product.PriceIndex, 1);
            total += price * BigInt::FromDouble(float(seconds) / makeSeconds);
        }
    }
    // The rate is applied as whole hundredths: 0.5 becomes times 50, divided by 100. Anything
    // finer than a hundredth is cut off.
    return total * int(GameConfig::Rate_Revenue_Per_Time() * 100) / 100;
}

void StageObject::SetProductUpgradeComplete() const
{
    const auto isComplete = [](const auto& entry) {
        return UserData::Instance().userStageData.GetProductLevel(entry.first) >= GetLastPriceLevel(entry.first);
    };
    // Nothing records an earlier report, so each call that finds the products complete counts once
    // more.
    if (std::ranges::all_of(cachedProductData, isComplete)) {
        MissionManager::CountMission(MissionCategoryType::PRODUCT_UPGRADE_COMPLETE, 0, 1);
    }
}

} // namespace fizz
