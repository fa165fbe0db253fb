/*
 * Works out what upgrades cost and how long hires last, and carries out purchases on the shared
 * UserData record, with the prices read from the tables. A purchase that cannot be made returns
 * false and leaves the level as it was. One that goes through takes the goods and raises the level
 * or marks the upgrade bought; all but the making-time one then tell the missions. Percentages are
 * whole numbers, multiplied in first and divided by 100 after.
 */
#include "Game/Upgrade/UpgradeRules.h"

#include "Game/Core/GameConfig.h"
#include "Game/InGame/StageObject.h"
#include "Game/Mission/MissionManager.h"
#include "Game/Service/FirebaseManager.h"
#include "Game/Table/ProductTables.h"
#include "Game/Table/StageTables.h"
#include "Game/Table/Tables.h"
#include "Game/Table/UpgradeTables.h"
#include "Game/UserData/UserData.h"
#include "Game/UserData/UserDataManager.h"

#include <cmath>

namespace fizz {
namespace {

using Category = MissionCategoryType;

UserData& User()
{
    return UserData::Instance();
}

const ProductTableData& ProductRow(int productIndex)
{
    return GetTable<ProductTable>().GetData(productIndex);
}

// Null outside the list.
template <class Row>
const Row* FindAt(std::span<const Row> rows, int64_t position)
{
    // The sign is tested before the cast, which would turn a negative position into a huge index.
    // In an empty list even position 0 gives null.
    return position >= 0 && position < std::ssize(rows) ? &rows[size_t(position)] : nullptr;
}

// A hire's length at this percentage of the kind's own.
int64_t HireSeconds(HireKind kind, int percent)
{
    const auto seconds = int64_t(kind == HireKind::Paid ? GameConfig::Time_Hire() : GameConfig::Time_Hire_ADS());
    // Multiplying first keeps the fraction until the end: 90 seconds at 150 percent are 13500 /
    // 100 = 135, where 150 / 100 alone would give 1.
    return seconds * percent / 100;
}

// Counts each category twice, under 0 and under the product itself. Three levels of product 7 make
// four calls, each adding 3.
void CountPriceLevels(int productIndex, int levels)
{
    for (const Category category : {Category::PRODUCT_UPGRADE_LEVEL, Category::PRODUCT_UPGRADE_COUNT}) {
        MissionManager::CountMission(category, 0, levels);
        MissionManager::CountMission(category, productIndex, levels);
    }
}

// Other buffs count for neither units nor facilities, though the purchase still counts as a stage
// upgrade in BuyStageManagementUpgrade.
void CountStageWideUpgrade(BuffType buff)
{
    if (buff == BuffType::StaffSpeed || buff == BuffType::StaffStack) {
        MissionManager::CountMission(Category::UNIT_UPGRADE, 0, 1);
    } else if (buff == BuffType::MachineSpeed || buff == BuffType::AddFacilityStack) {
        MissionManager::CountMission(Category::FACILITIES_UPGRADE, 0, 1);
    }
}

void CountIndividualUpgrade(BuffType buff, int target)
{
    using enum BuffType;
    switch (buff) {
    case ChefSpeed:
    case ChefStack:
    case StockerSpeed:
    case StockerStack:
    case IndividualStockerStack:
    case IndividualStockerSpeed:
    case IndividualChefStack:
    case IndividualChefSpeed:
        // Unit upgrades count under 0 as well as under their target, so a mission on either index
        // moves.
        MissionManager::CountMission(Category::UNIT_UPGRADE, 0, 1);
        MissionManager::CountMission(Category::UNIT_UPGRADE, target, 1);
        break;
    case IndividualAddFacilityStack:
    case IndividualMachineSpeed:
        MissionManager::CountMission(Category::FACILITIES_UPGRADE, target, 1);
        break;
    default:
        break;
    }
}

} // namespace

// Halves go to the even number.
int GetThemaCostPercent()
{
    // Rounding comes before the cast, which would otherwise cut a product just below a whole
    // number down to the one beneath it.
    return int(std::nearbyint(GetTable<MapThemaTable>().GetProductUpgradeCost(User().userStageData.themeIndex) * 100));
}

// MaxLevel is not the level itself but the key of a jump table row, whose Lv holds the level.
int GetLastPriceLevel(int productIndex)
{
    return GetTable<ProductJumpTable>().GetData(ProductRow(productIndex).MaxLevel).Lv;
}

int GetTopPriceJump(int productIndex)
{
    const ProductJumpTable& jumps = GetTable<ProductJumpTable>();
    const int priceIndex = ProductRow(productIndex).PriceIndex;
    const int lastLevel = GetLastPriceLevel(productIndex);
    int top = 1;
    // Each search starts one above the reward just added, so the walk moves on, and it ends at the
    // first reward past the last level. With rewards of 2, 2 and 3 at levels 10, 25 and 50, and a
    // last level of 25, the result is 1 + 2 + 2 = 5.
    for (int level = jumps.GetNextRewardLevel(priceIndex, 1); level > 0 && level <= lastLevel;
         level = jumps.GetNextRewardLevel(priceIndex, level + 1)) {
        top = SaturatingAdd(top, jumps.GetRewardData(level).value);
    }
    return top;
}

PriceUpgrade GetPriceUpgrade(int productIndex)
{
    return GetPriceUpgrade(productIndex, User().GetGoods(GoodsType::Money));
}

PriceUpgrade GetPriceUpgrade(int productIndex, const BigInt& money)
{
    return GetPriceUpgrade(productIndex, money, GetThemaCostPercent());
}

// The other two overloads end here, so one rule makes every quote, whether for the player's own
// money and theme or for others passed in.
PriceUpgrade GetPriceUpgrade(int productIndex, const BigInt& money, int themaCostPercent)
{
    const int priceIndex = ProductRow(productIndex).PriceIndex;
    const int level = User().userStageData.GetProductLevel(productIndex);
    const int lastLevel = GetLastPriceLevel(productIndex);
    // The price list may go on past the product's last level, and its rewards with it; those are out of reach.
    const int rewardLevel = GetTable<ProductJumpTable>().GetNextRewardLevel(priceIndex, level + 1);
    PriceUpgrade upgrade{.level = level,
                         .targetLevel = level,
                         .rewardLevel = rewardLevel <= lastLevel ? rewardLevel : -1,
                         .isMax = level >= lastLevel};
    // An unopened or finished product leaves with targetLevel equal to level, so CanBuy is false
    // and the cost stays 0.
    if (level <= 0 || upgrade.isMax) {
        return upgrade;
    }
    // Stopping at the next reward keeps a purchase from jumping over it. At level 12 with a reward
    // at 25, even unlimited money buys 13 levels at most.
    const int limit = upgrade.rewardLevel > 0 ? upgrade.rewardLevel : lastLevel;
    const auto bulk = GetTable<ProductPriceTable>().GetProductMaximumPriceByCount(
        priceIndex, GetPriceCostPercent(), themaCostPercent, money, limit, level);
    upgrade.cost = bulk.price;
    // Despite its name, addLevel is used as the level reached, not as the number of levels added.
    upgrade.targetLevel = bulk.addLevel;
    return upgrade;
}

int GetPriceCostPercent()
{
    // A discount of 30 leaves 70 percent. At 100 or more the floor of 1 holds, so the discount
    // never makes the percentage zero or negative.
    return std::max(100 - User().GetBuff(BuffType::ProductUpgradeCost), 1);
}

bool ApplyPriceUpgrade(int productIndex, const PriceUpgrade& upgrade)
{
    // The quote may have been made for a different amount of money, so the player's own is
    // compared again before anything changes.
    if (!upgrade.CanBuy() || User().GetGoods(GoodsType::Money) < upgrade.cost) {
        return false;
    }
    User().userStageData.SetProductPrice(productIndex, upgrade.targetLevel);
    User().AddGoods(GoodsType::Money, -upgrade.cost);
    // Equality is enough, since a quote never goes beyond its reward level. With a reward at 25,
    // going from 12 to 17 grants nothing and reaching 25 grants it; a rewardLevel of -1 never
    // matches.
    if (upgrade.targetLevel == upgrade.rewardLevel) {
        User().ProductJumpUpgrade(productIndex, GetTable<ProductJumpTable>().GetRewardData(upgrade.rewardLevel).value);
    }
    return true;
}

bool BuyPriceUpgrade(int productIndex)
{
    const PriceUpgrade upgrade = GetPriceUpgrade(productIndex);
    if (!ApplyPriceUpgrade(productIndex, upgrade)) {
        return false;
    }
    // Uses the levels held in the quote, because the record already has the new one: from 12 to 17
    // counts 5.
    CountPriceLevels(productIndex, upgrade.targetLevel - upgrade.level);
    // Reached once per climb to the top, as a product at its last level can no longer be bought.
    if (upgrade.targetLevel >= GetLastPriceLevel(productIndex)) {
        MissionManager::CountMission(Category::PRODUCT_UPGRADE_COMPLETE, productIndex, 1);
        if (const Ref<StageObject> stage = StageObject::Current()) {
            stage->SetProductUpgradeComplete();
        }
    }
    return true;
}

float GetMakeSeconds(int productIndex, int level)
{
    // The table holds hundredths of a second. The cast to float comes before the division, so 250
    // gives 2.5 and not 2.
    return float(GetTable<ProductMakeTimeTable>().GetProductMakeTime(ProductRow(productIndex).UpradeMakeTime, level)) /
           100;
}

const ProductMakeTimeTableData* GetNextMakeTime(int productIndex)
{
    // The row at position 0 belongs to level 0, so the next level's row is one further on.
    // Widening to 64 bits first keeps the + 1 from overflowing.
    return FindAt(GetTable<ProductMakeTimeTable>().GetProductMakeTimeList(ProductRow(productIndex).UpradeMakeTime),
                  int64_t{User().GetProductMakeTimeUpgradeLevel(productIndex)} + 1);
}

bool BuyMakeTimeUpgrade(int productIndex)
{
    const ProductMakeTimeTableData* next = GetNextMakeTime(productIndex);
    // The null test must stay first, as the payment reads the row. A refused payment leaves the
    // level alone.
    if (!next || !User().AddGoods(GameConfig::GetGoodsType(next->BuyType), -next->BuyPrice)) {
        return false;
    }
    User().AddProductMakeTimeUpgradeLevel(productIndex);
    return true;
}

int64_t GetHireSeconds(HireKind kind)
{
    const int percent = User().GetItem(int(StepPackageRewardType::NPC)) > 0 ? 200 : 100;
    // The buff is added to the package's percentage, not multiplied with it: 200 and a buff of 50
    // make 250, so 60 seconds become 150.
    return HireSeconds(kind, percent + User().GetBuff(BuffType::AddAllEmployeeTime));
}

int64_t GetTopHireSeconds()
{
    const int percent = 200 + UserData::TopBuff(BuffType::AddAllEmployeeTime);
    // Either kind may be the longer one, depending on the configured times, so both are worked
    // out.
    return std::max(HireSeconds(HireKind::Paid, percent), HireSeconds(HireKind::Advertisement, percent));
}

const ProductHireTableData* GetHirePrice(int groupIndex)
{
    return FindAt(GetTable<ProductHireTable>().GetProductDataList(groupIndex), 0);
}

BigInt GetStageManagementCost(const StageManagementUpgradeTableData& upgrade)
{
    // Unlike the price levels, this may drop to 0 and be free. Below 0 the cost would turn
    // negative, and paying it would give the player money.
    const int percent = std::max(100 - User().GetBuff(BuffType::UpgradePriceSale), 0);
    // The theme's scale comes first, then the discount: 1000 at 150 percent is 1500, and a sale of
    // 20 leaves 1200.
    return upgrade.BuyPrice * GetThemaCostPercent() / 100 * percent / 100;
}

bool IsStageManagementBought(const StageManagementUpgradeTableData& upgrade)
{
    // Upgrades with a target are recorded apart from stage-wide ones. BuyStageManagementUpgrade
    // splits on the same test, and the two must agree or a bought upgrade would look unbought.
    return upgrade.TargetIndex > 0 ? User().IsStageManagementIndividualqUpgrade(upgrade.Index)
                                   : User().IsStageManagementUpgrade(upgrade.Index);
}

bool BuyStageManagementUpgrade(const StageManagementUpgradeTableData& upgrade)
{
    // Ownership is checked before payment, so a repeated press costs nothing.
    if (IsStageManagementBought(upgrade) || !User().AddGoods(GoodsType::Money, -GetStageManagementCost(upgrade))) {
        return false;
    }
    if (upgrade.TargetIndex > 0) {
        User().StageManagementIndividualUpgrade(upgrade.Index, upgrade.TargetIndex);
        CountIndividualUpgrade(BuffType(upgrade.BuffIndex), upgrade.TargetIndex);
    } else {
        User().StageManagementUpgrade(upgrade.Index);
        CountStageWideUpgrade(BuffType(upgrade.BuffIndex));
    }
    UserDataManager::RequestSave();
    MissionManager::CountMission(Category::UPGRADE_STAGE_MANAGEMENT, 0, 1);
    return true;
}

const ManagerUpgradeTableData* GetNextManagerUpgrade(int buffIndex)
{
    // Here the list starts with the first purchase, so the current level is already the position
    // of the next row, without the + 1 of GetNextMakeTime.
    return FindAt(GetTable<ManagerUpgradeTable>().GetBuffLevelList(buffIndex),
                  User().GetManagerUpgradeLevel(buffIndex));
}

bool BuyManagerUpgrade(int buffIndex)
{
    const ManagerUpgradeTableData* next = GetNextManagerUpgrade(buffIndex);
    if (!next || !User().AddGoods(next->BuyType, -next->BuyPrice)) {
        return false;
    }
    User().AddManagerUpgradeLevel(buffIndex);
    // The level is read again after the raise, so the event carries the one just bought.
    FirebaseManager::LogEvent("p_upgrade", {{"buff_type", std::string(ToString(RecordManagerBuffType(buffIndex)))},
                                            {"level", std::to_string(User().GetManagerUpgradeLevel(buffIndex))}});
    MissionManager::CountMission(Category::MANAGER_UPGRADE, 0, 1);
    return true;
}

} // namespace fizz
