/*
 * Changes the player's balances and item counts, and sends each granted id to the place that keeps
 * its kind. Balances change through SetGoods, which stores, notifies and saves in that order, so
 * listeners read the new balance.
 */
#include "Game/UserData/UserData.h"

#include "Game/Core/GameConfig.h"
#include "Game/InGame/StageObject.h"
#include "Game/Mission/MissionManager.h"
#include "Game/Table/GachaTables.h"
#include "Game/UI/Popup/PopupManager.h"
#include "Game/UserData/SavedFields.h"

namespace fizz {
namespace {

struct IdRange {
    int first;
    int last;

    bool Contains(int id) const { return id >= first && id <= last; }
};

// Both ends belong to a range, so 49999 is an item and 50000 falls in neither range.
constexpr IdRange ItemIds{40000, 49999};
constexpr IdRange CostumeIds{50001, 60000};

// Each costume is a record of its own, and the count of a coupon comes from outside.
constexpr int MaxCostumesInOneGrant = 1000;

bool IsSuperStaff(int id)
{
    return SuperStaffType(id) != SuperStaffType::None && IsDefined(SuperStaffType(id));
}

BigInt TimeRevenue(int seconds)
{
    const Ref<StageObject> stage = StageObject::Current();
    // Without a running stage there is no revenue to measure, so the grant is 0.
    return stage ? stage->GetTimeRevenue(seconds) : 0;
}

} // namespace

void UserData::SetGoods(GoodsId goods, BigInt value)
{
    _userGoodsData[goods] = value;
    _goodsChangeCallbacks.Notify(goods, value);
    Save(_userGoodsData);
}

bool UserData::AddGoods(GoodsId goods, BigInt value)
{
    const GoodsType type = GoodsType(goods.value);
    const bool isSpend = value < 0;
    // A balance of 100 refuses -150 and stays as it was, but accepts -100 and ends at 0.
    if (type == GoodsType::None || (isSpend && GetGoods(goods) < -value)) {
        return false;
    }
    SetGoods(goods, GetGoods(goods) + value);
    // Spending and money do not count towards missions. Other gains count twice, once under 0 for
    // goods of any kind and once under their own id.
    if (!isSpend && type != GoodsType::Money) {
        MissionManager::CountMission(MissionCategoryType::TAKE_GOODS, 0, value.ToInt());
        MissionManager::CountMission(MissionCategoryType::TAKE_GOODS, goods, value.ToInt());
    }
    return true;
}

void UserData::NotifyAllGoods()
{
    for (const int goods : _goodsChangeCallbacks.Ids()) {
        _goodsChangeCallbacks.Notify(goods, GetGoods(goods));
    }
}

void UserData::AddItems(int itemIndex, int itemValue)
{
    // The first branch that matches wins. Here the value is a number of seconds, not an amount,
    // and an id that fits no branch is ignored.
    if (itemIndex == GameConfig::TimeRevenueIndex) {
        AddGoods(GoodsType::Money, TimeRevenue(itemValue));
    } else if (GameConfig::GetGoodsType(itemIndex) != GoodsType::None) {
        AddGoods(itemIndex, itemValue);
        Save(_userGoodsData);
    } else if (GetTable<GachaTable>().isGacha(itemIndex)) {
        PopupManager::Instance()->ShowGachaPopup(itemIndex, itemValue, GoodsType::None, false);
    } else if (IsSuperStaff(itemIndex) || ItemIds.Contains(itemIndex)) {
        AddItemCount(itemIndex, itemValue);
    } else if (CostumeIds.Contains(itemIndex)) {
        // The list repeats the index once for each costume. A negative count gives an empty list,
        // and 5000 gives 1000 costumes.
        userCostumeData.AddCostumes(std::vector<int>(std::clamp(itemValue, 0, MaxCostumesInOneGrant), itemIndex));
    }
}

void UserData::AddItemCount(int itemIndex, int amount)
{
    const int count = SaturatingAdd(GetItem(itemIndex), amount);
    _userItemInventoryData[itemIndex] = count;
    _itemChangeCallbacks.Notify(itemIndex, count);
    Save(_userItemInventoryData);
}

bool UserData::RemoveItme(int itemIndex, int value)
{
    // Either the whole amount is taken or nothing is; taking exactly what is held leaves 0.
    if (!HasItems(itemIndex) || GetItem(itemIndex) < value) {
        return false;
    }
    _userItemInventoryData[itemIndex] -= value;
    Save(_userItemInventoryData);
    return true;
}

} // namespace fizz
