/*
 * Keeps the record of the stage being played: unlocked products and their prices, what is left to
 * pay for facilities, display counts, customer statistics and the VIP's order. Levels are the
 * source of truth for prices, which are worked out again from the tables after a load. The
 * operations change the fields in memory and then mostly write the whole record at once, while
 * display counts can also be written alone under their own key. Listeners hear of unlocked and
 * repriced products. A second group of checks judges whether a record fits the tables and bounds
 * its numbers against a copy.
 */
#include "Game/UserData/UserStageData.h"

#include "Game/Core/GameConfig.h"
#include "Game/Core/ResourcesLoader.h"
#include "Game/InGame/Facilitys/FacilityDisplay.h"
#include "Game/InGame/StageObject.h"
#include "Game/Mission/MissionManager.h"
#include "Game/Service/LogManager.h"
#include "Game/Table/ProductTables.h"
#include "Game/Table/StageTables.h"
#include "Game/Upgrade/UpgradeRules.h"
#include "Game/UserData/SavedFields.h"
#include "Game/UserData/SavedNumbers.h"
#include "Game/UserData/UserData.h"

namespace fizz {
namespace {

constexpr std::string_view ProductCountKey = "UserStage_ProductCount";
constexpr int FirstStage = StageId(1, 1);
// Differs from 0, so that callers can tell a product that is not unlocked from one whose price is
// nothing.
constexpr int NoPrice = -1;

// The cost that comes first in an order, of those that are not 0; 0 when there is none.
BigInt FirstCost(const IdMap<BigInt>& costs, auto comesBefore)
{
    // Zero doubles as "nothing found yet", which is why costs of 0 must be skipped. With costs 0,
    // 50 and 20, std::less gives 20 and std::greater gives 50.
    BigInt first;
    for (const auto& [index, cost] : costs) {
        if (!cost.IsZero() && (first.IsZero() || comesBefore(cost, first))) {
            first = cost;
        }
    }
    return first;
}

float Share(int64_t part, int whole)
{
    // A whole of 0 gives 0 instead of a division by zero. The result is not capped: 3 of 4 is
    // 0.75, and 5 of 4 would be 1.25.
    return whole > 0 ? float(part) / float(whole) : 0;
}

// The last price level that play reaches: the one that the upgrade screen stops at, or else the end of the price
// list; no bound for a product that the tables lack or give no levels.
int LastPriceLevelOf(int productIndex)
{
    const ProductTable& products = GetTable<ProductTable>();
    if (products.Contains(productIndex)) {
        // A result below 1 counts as no answer from the upgrade rules, and the product's price
        // list is asked next.
        if (const int last = GetLastPriceLevel(productIndex); last >= 1) {
            return last;
        }
        const int priceIndex = products.GetData(productIndex).PriceIndex;
        if (const int listed = GetTable<ProductPriceTable>().GetMaxLevel(priceIndex); listed >= 1) {
            return listed;
        }
    }
    return std::numeric_limits<int>::max();
}

} // namespace

SavedFields UserStageData::Fields()
{
    // One list serves saving, loading and the comparison in IsFresh, so a field added here takes
    // part in all three, and a field left out is lost on restart.
    SavedFields fields("UserStage");
    fields.Add(themeIndex, "themeIndex", {2, "thema"});
    fields.Add(stageIndex, "stageIndex", {1, "stage"});
    fields.Add(isGetReward, "isGetReward", {3, "isGetReward"});
    fields.Add(stageRewards, "stageRewards", {4, "stageReward"});
    fields.Add(_facilityRemainCostData, "_facilityRemainCostData", {5, "facilityRemainCost"});
    fields.Add(_currentProductData, "_currentProductData", {6, "productData"});
    fields.Add(_currentProductCount, "_currentProductCount"); // It changes so often that it has a key of its own.
    fields.Add(visitCustomer, "visitCustomer", {9, "visitcustomer"});
    fields.Add(visitVipCustomer, "visitVipCustomer", {10, "visitvipcustomer"});
    fields.Add(vipCustomerIncome, "vipCustomerIncome", {12, "visitvipincomecustomer"});
    fields.Add(customerIncome, "customerIncome", {11, "visitincomecustomer"});
    fields.Add(_buyProductList, "_buyProductList", {13, "customerbuyproduct"});
    fields.Add(_vipCustomerProductData, "_vipCustomerProductData", {7, "vipCustomerData"});
    fields.Add(vipDuration, "vipDuration", {8, "vipDuration"});
    return fields;
}

void UserStageData::Numbers(NumberWalk& walk, const UserStageData& copy)
{
    // The stage and its theme go with all that belongs to the stage, so the mend moves them before it walks.
    walk.Add("the stage", stageIndex, copy.stageIndex, AnyValue());
    walk.Add("the theme", themeIndex, copy.themeIndex, AnyValue());
    walk.EachItem("the stage reward taken", stageRewards, copy.stageRewards, AnyValue());
    // What is left to pay for a step of the tables lies between nothing, when bought, and its cost.
    const std::span<const StageTableData> steps = GetTable<StageTable>().GetStageData(stageIndex);
    // Levels count from 1 and the span from 0, so level 1 is checked against steps[0]. With an
    // unlock cost of 500, the rest to pay may be 0 to 500. A level outside the table has no cost
    // to compare with and is held only to the general rule for amounts. The steps are those of
    // stageIndex, which must therefore be right already.
    walk.Each("what is left to pay for step", _facilityRemainCostData, copy._facilityRemainCostData,
              [steps](int level, const BigInt&) {
                  if (level < 1 || level > std::ssize(steps)) {
                      return Amount();
                  }
                  const BigInt& cost = steps[size_t(level - 1)].UnlockCost;
                  return Within(0, cost, cost);
              });
    walk.Each(
        "the price level of product", _currentProductData, copy._currentProductData,
        [](int product, const ProductLevel&) { return Within(1, LastPriceLevelOf(product)); }, &ProductLevel::level);
    // Worked out anew from the level once the record is mended.
    walk.Each("the price of product", _currentProductData, copy._currentProductData, AnyValue(), &ProductLevel::price);
    walk.Each("the count on the display of product", _currentProductCount, copy._currentProductCount,
              [this](int product, int) {
                  return UpTo([=, this] { return FacilityDisplay::TopCapacity(stageIndex, product); });
              });
    walk.Add("the customers of the stage", visitCustomer, copy.visitCustomer, Amount());
    walk.Add("the VIP customers of the stage", visitVipCustomer, copy.visitVipCustomer, Amount());
    walk.Add("the VIP income of the stage", vipCustomerIncome, copy.vipCustomerIncome, Amount());
    walk.Add("the income of the stage", customerIncome, copy.customerIncome, Amount());
    walk.Each("the sales of product", _buyProductList, copy._buyProductList, Amount());
    // The ordered count is walked before the outstanding one, because the bound of the latter is
    // read from it.
    walk.Each("the VIP's order of product", _vipCustomerProductData, copy._vipCustomerProductData,
              UpTo([] { return int(GameConfig::Const_VIP_Customer_ProductType_Max()); }), &VipOrderLine::wanted);
    // What the VIP still waits for is no more than was ordered.
    walk.Each(
        "what the VIP still waits for of product", _vipCustomerProductData, copy._vipCustomerProductData,
        [](int, const VipOrderLine& line) {
            // The count is captured by value, so the bounds do not depend on the line they were
            // made from. For an order of 5, anything up to 5 passes, and 5 is the limit handed
            // back.
            return Bounds{[wanted = line.wanted](const BigInt& left) { return left <= wanted; },
                          [wanted = line.wanted](const BigInt&) { return BigInt(wanted); }};
        },
        &VipOrderLine::remaining);
    walk.Add("the VIP's time", vipDuration, copy.vipDuration, Amount());
}

bool UserStageData::IsPlayable(int stage)
{
    const MapThemaTable& themes = GetTable<MapThemaTable>();
    const int theme = ThemaOf(stage);
    const int number = StageNumberOf(stage);
    // The order of the tests matters: the theme must be known before its row is read. Stage 203 is
    // number 3 of theme 2 and passes if that theme has at least 3 stages and the type table lists
    // it. Stage 200 has number 0 and fails, as does 0, the value before the first stage.
    return stage >= 1 && themes.Contains(theme) && number >= 1 && number <= themes.GetData(theme).MaxStageCount &&
           GetTable<StageTypeTable>().Contains(stage);
}

bool UserStageData::IsFresh()
{
    UserStageData newPlayers;
    // Compares the written forms, so listeners and cached costs, which are not saved, make no
    // difference.
    return Fields().Write() == newPlayers.Fields().Write();
}

bool UserStageData::IsProgressOf(int stage) const
{
    const ProductTable& products = GetTable<ProductTable>();
    for (const auto& [productIndex, product] : _currentProductData) {
        // A product that the tables lack gets stage 0, which is not playable, so it does not count
        // against the record. Only a product that belongs to another playable stage does: with
        // stage 101, a product of a playable 102 makes the answer false.
        const int own = products.Contains(productIndex) ? products.GetData(productIndex).Stage : 0;
        if (own != stage && IsPlayable(own)) {
            return false;
        }
    }
    // Tables that give the stage no steps say nothing of them.
    const auto steps = std::ssize(GetTable<StageTable>().GetStageData(stage));
    for (const auto& [level, cost] : _facilityRemainCostData) {
        if (steps > 0 && level > steps) {
            return false;
        }
    }
    return true;
}

bool UserStageData::IsSound() const
{
    return IsPlayable(stageIndex) && themeIndex == ThemaOf(stageIndex) && IsProgressOf(stageIndex);
}

void UserStageData::SaveStageData()
{
    // The counts go out with each full save too, so that the separate key does not fall behind the
    // rest of the record.
    SaveProductCount();
    Fields().Save();
}

void UserStageData::LoadStageData()
{
    if (Fields().Load()) {
        LoadProductCount();
        // Prices come from the loaded levels and the present tables, not from the saved prices.
        // This has to follow the load, since it needs the products and the stage index, and it
        // writes nothing back.
        InitProductPrice();
    }
}

void UserStageData::SaveProductCount() const
{
    SaveRecord(ProductCountKey, ToJson(_currentProductCount));
}

void UserStageData::LoadProductCount(bool isGoodCopy)
{
    // Replaces the whole map, so counts held in memory before the load do not survive it.
    const auto read = [this](const Json& json) { _currentProductCount = FromJson<IdMap<int>>(json); };
    if (isGoodCopy) {
        LoadRecordGoodCopy(ProductCountKey, read);
    } else {
        LoadRecord(ProductCountKey, read, {}, [](const Json& saved, const Json& copy, std::vector<TakenPlace>& taken) {
            return FilledFromCopy<IdMap<int>>(saved, copy, taken);
        });
    }
}

int UserStageData::GetStageNumber() const
{
    return StageNumberOf(stageIndex);
}

void UserStageData::ChangeThemeIndex(int theme, bool isChangeStage)
{
    themeIndex = theme;
    if (isChangeStage) {
        // Enters the theme's first stage, so theme 2 leads to stage 201. ChangeStageIndex derives
        // the theme again from that stage.
        ChangeStageIndex(StageId(theme, 1));
    } else {
        SaveStageData();
    }
}

// Facility costs, products, display counts, the VIP's order and isGetReward are not cleared here,
// so without a fresh record beforehand they would carry over into the new stage.
void UserStageData::ChangeStageIndex(int stage)
{
    // Asking for the stage already being played must not wipe its statistics, missions and money.
    if (stage == stageIndex) {
        return;
    }
    // The a_count value is the number of different products sold, not of units: sales of 30 and 5
    // of two products give 2.
    LogManager::Log("m_clear_info", {{"m_count", std::to_string(visitCustomer)},
                                     {"a_count", std::to_string(_buyProductList.size())},
                                     {"v_count", std::to_string(visitVipCustomer)}});
    themeIndex = ThemaOf(stage);
    stageIndex = stage;
    stageRewards.clear();
    // Zero marks the sum as not worked out, so GetMaxUpgradeLevel adds it up for the new stage
    // when next asked.
    _maxUpgradeLevel = 0;

    UserData& user = UserData::Instance();
    user.ResetUpgradeStageData();
    MissionManager::ResetStageMission();
    user.userShopData.userCurrentStageGroupData.clear();
    if (stage > FirstStage) {
        // Replaces the player's money rather than adding to it. Stage 101 is exempt, so money is
        // left as it is there.
        user.SetGoods(GoodsType::Money, BigInt::FromDouble(GameConfig::Const_Stage_InitMoney()));
    }
    // Must come before the save, because the reset itself writes nothing.
    ResetStageData();
    SaveStageData();
}

void UserStageData::GetStageReward()
{
    isGetReward = true;
    SaveStageData();
}

void UserStageData::AddStageReward(int rewardIndex)
{
    stageRewards.push_back(rewardIndex);
    SaveStageData();
}

void UserStageData::SetFacilityRemainCost(int level, BigInt cost)
{
    _facilityRemainCostData[level] = std::move(cost);
    SaveStageData();
}

std::vector<int> UserStageData::GetPurchasedFacilitys() const
{
    std::vector<int> levels{0};
    for (const auto& [level, cost] : _facilityRemainCostData) {
        // Levels that were never stored are not in the map and so count as not bought. With level
        // 1 at 0 and level 2 at 300, the result is 0 and 1.
        if (cost <= 0) {
            levels.push_back(level);
        }
    }
    return levels;
}

float UserStageData::GetPurchasedFacilitysProcess() const
{
    // Both lists begin with level 0.
    const Ref<StageObject> stage = StageObject::Current();
    // Without a current stage there is nothing to compare with, and the share is 0. With three
    // facilities in the list and levels 0 and 1 bought, it is 2 / 3.
    return stage ? Share(std::ssize(GetPurchasedFacilitys()), int(stage->facilitys.size())) : 0;
}

void UserStageData::AddCurrentProduct(int productIndex)
{
    // A product that is already unlocked keeps its level and is not counted for the missions
    // again. The new entry has to exist before SetProductPrice, which refuses products that are
    // not in the map.
    if (!_currentProductData.try_emplace(productIndex).second) {
        return;
    }
    SetProductPrice(productIndex, 1, false);
    MissionManager::CountMission(MissionCategoryType::PRODUCT_UPGRADE_LEVEL, 0, 1);
    MissionManager::CountMission(MissionCategoryType::PRODUCT_UPGRADE_LEVEL, productIndex, 1);
    currentProductChangeCallback(productIndex);
    SaveStageData();
}

BigInt UserStageData::SetProductPrice(int productIndex, int productLevel, bool isSave)
{
    if (!_currentProductData.contains(productIndex)) {
        return NoPrice;
    }
    const int priceIndex = GetTable<ProductTable>().GetData(productIndex).PriceIndex;
    const BigInt& price = GetTable<ProductPriceTable>().GetProductProfit(priceIndex, productLevel);
    _currentProductData[productIndex] = {productLevel, price};
    currentProductChangeCallback(productIndex);
    // AddCurrentProduct passes false because it saves at its own end, and InitProductPrice because
    // it only works out prices that follow from the levels.
    if (isSave) {
        SaveStageData();
    }
    _productPriceChangeCallbacks.Notify(productIndex, productIndex);
    return price;
}

void UserStageData::InitProductPrice()
{
    // Goes over a copy, because SetProductPrice writes to the map and runs listeners during the
    // loop.
    for (const auto& [productIndex, product] : IdMap<ProductLevel>(_currentProductData)) {
        SetProductPrice(productIndex, product.level, false);
    }
    // The sum depends on the stage, which a load may have changed, so the cached value is
    // replaced.
    SetMaxUpgradeLevel();
}

BigInt UserStageData::GetProductPrice(int productIndex) const
{
    return ValueOr(_currentProductData, productIndex, {0, NoPrice}).price;
}

BigInt UserStageData::GetProductFullPrice(int productIndex) const
{
    // The test keeps the factor away from the -1 of a locked product; with a factor of 4 it would
    // otherwise become -4 and no longer match the marker.
    return _currentProductData.contains(productIndex)
               ? GetProductPrice(productIndex) * GetProductPriceFactor(productIndex)
               : NoPrice;
}

// Two of the buffs are factors. The other two are percentages, which count in whole hundreds here.
BigInt UserStageData::GetProductPriceFactor(int productIndex)
{
    UserData& user = UserData::Instance();
    // The division drops the remainder: a percentage of 50 gives 150 / 100 = 1, and 100 gives 2.
    const auto hundreds = [&](BuffType buff) { return (BigInt(user.GetBuff(buff)) + 100) / 100; };
    // A buff that is absent or 0 counts as 1, so it cannot wipe out the price. Factors of 2 and 0
    // with percentages of 100 and 50 come to 2 * 1 * 2 * 1 = 4.
    return BigInt(std::max(user.GetBuff(BuffType::ProductPrice, productIndex), 1)) *
           std::max(user.GetBuff(BuffType::IncreaseSalesRevenue), 1) * hundreds(BuffType::SalesRevenue) *
           hundreds(BuffType::ADBoosterRevenue);
}

BigInt UserStageData::GetBigProductPrice() const
{
    if (_currentProductCount.empty()) {
        return 0;
    }
    BigInt highest;
    for (const auto& [productIndex, product] : _currentProductData) {
        highest = std::max(highest, product.price);
    }
    return highest;
}

BigInt UserStageData::GetSmallProductPrice() const
{
    if (_currentProductCount.empty()) {
        return 0;
    }
    // Starts at the largest 96-bit number, so that the first positive price replaces it. It is
    // also what comes back when no product has a positive price.
    BigInt lowest = BigInt::Pow(2, 96) - 1;
    for (const auto& [productIndex, product] : _currentProductData) {
        if (product.price > 0) {
            lowest = std::min(lowest, product.price);
        }
    }
    return lowest;
}

std::vector<Sprite> UserStageData::GetProductIcons() const
{
    std::vector<Sprite> icons;
    for (const auto& [productIndex, product] : _currentProductData) {
        icons.push_back(ResourcesLoader::LoadProductSprite(productIndex));
    }
    return icons;
}

// Before the first sale, the fullest shelf stands in for the best seller.
int UserStageData::GetFavorateProduct() const
{
    int favourite = 0;
    int highest = 0;
    for (const auto& [productIndex, count] : _buyProductList.empty() ? _currentProductCount : _buyProductList) {
        // Index 0 is passed over because 0 is the answer for no favourite. Only a strictly higher
        // count takes the lead, so in a tie the product met first stays, and counts of 0 never
        // win.
        if (productIndex != 0 && count > highest) {
            favourite = productIndex;
            highest = count;
        }
    }
    return favourite;
}

Sprite UserStageData::GetFavorateProductIcons() const
{
    const int favourite = GetFavorateProduct();
    return favourite != 0 ? ResourcesLoader::LoadProductSprite(favourite) : Sprite();
}

void UserStageData::SetMaxUpgradeLevel()
{
    // Starts from 0 so that repeated calls do not add to the earlier sum. All the stage's products
    // count, unlocked or not.
    _maxUpgradeLevel = 0;
    for (const ProductTableData& product : GetTable<ProductTable>().GetProductDataList(stageIndex)) {
        _maxUpgradeLevel += GetLastPriceLevel(product.Index);
    }
}

int UserStageData::GetMaxUpgradeLevel()
{
    // Worked out on first use and then kept. A stage whose sum is 0 is added up again at each
    // call.
    if (_maxUpgradeLevel <= 0) {
        SetMaxUpgradeLevel();
    }
    return _maxUpgradeLevel;
}

float UserStageData::GetPriceUpgradeProgress()
{
    int64_t levels = 0;
    for (const auto& [productIndex, product] : _currentProductData) {
        levels += product.level;
    }
    // Products still locked add nothing to the levels but do count in the maximum: levels 10 and 5
    // out of 60 give 0.25.
    return Share(levels, GetMaxUpgradeLevel());
}

void UserStageData::SetProductCount(int productIndex, int count)
{
    _currentProductCount[productIndex] = count;
    // Writes only the counts, which spares a write of the whole record at each change on a shelf.
    SaveProductCount();
}

void UserStageData::InitProductCount() const
{
    // A copy, because the shelves report their counts back as they fill.
    for (const auto& [productIndex, count] : IdMap<int>(_currentProductCount)) {
        // Needs a current stage object, so call this once the stage has been set up.
        StageObject::Current()->SetDisplayProductCount(productIndex, count);
    }
}

void UserStageData::CountCustomer()
{
    // Stops at the largest int instead of wrapping round to a negative count.
    visitCustomer = SaturatingAdd(visitCustomer, 1);
    SaveStageData();
}

void UserStageData::CountVipCustomer()
{
    visitVipCustomer = SaturatingAdd(visitVipCustomer, 1);
    SaveStageData();
}

void UserStageData::SaveBuyProduct(int productIndex, int count)
{
    // A product's first sale starts from 0, so sales of 3 and then 2 leave 5.
    _buyProductList[productIndex] = SaturatingAdd(ValueOr(_buyProductList, productIndex), count);
}

void UserStageData::SaveInCome(const BigInt& income)
{
    customerIncome += income;
    SaveStageData();
}

void UserStageData::SaveVipInCome(const BigInt& income)
{
    vipCustomerIncome += income;
    SaveStageData();
}

// Clears the statistics only; products, facilities and the VIP's order stay.
void UserStageData::ResetStageData()
{
    visitCustomer = 0;
    visitVipCustomer = 0;
    customerIncome = 0;
    vipCustomerIncome = 0;
    _buyProductList.clear();
}

void UserStageData::SetNewVIPCustomerData(const IdMap<int>& order)
{
    // Lines of the previous order have to go, or products that the new VIP did not ask for would
    // still be waited for.
    _vipCustomerProductData.clear();
    for (const auto& [productIndex, count] : order) {
        // Nothing has been handed over yet, so an order of 3 starts with 3 wanted and 3 remaining.
        _vipCustomerProductData[productIndex] = {count, count};
    }
    SaveStageData();
}

void UserStageData::AddVIPCustomerProduct(int productIndex)
{
    // Each call hands over one piece. Without the test, the lookup would create a line for a
    // product that was not ordered.
    if (_vipCustomerProductData.contains(productIndex)) {
        --_vipCustomerProductData[productIndex].remaining;
        SaveStageData();
    }
}

void UserStageData::SetVIPDuration(int duration)
{
    vipDuration = duration;
    SaveStageData();
}

BigInt UserStageData::GetMaximumCost() const
{
    // The order decides which end is found: with std::greater a larger cost displaces the one
    // held, so the highest is left. When nothing but zeros is cached, the answer is 0.
    return FirstCost(_upgradeCosts, std::greater());
}

BigInt UserStageData::GetMinimumCost() const
{
    return FirstCost(_upgradeCosts, std::less());
}

BigInt UserStageData::GetMinimumMartCost() const
{
    return FirstCost(_upgradeMartCosts, std::less());
}

} // namespace fizz
