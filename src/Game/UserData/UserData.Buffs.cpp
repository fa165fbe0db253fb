#include "Game/UserData/UserData.h"

#include "Game/Table/CostumeTables.h"

namespace fizz {
namespace {

// Returns what is left, which is never below 0.
int Lower(IdMap<int>& buffs, int buff, int value)
{
    return buffs.contains(buff) ? buffs[buff] = std::max(buffs[buff] - value, 0) : 0;
}

} // namespace

int UserData::GetBuff(BuffId buff, int targetIndex)
{
    int total = ValueOr(_currentStageManagementIndividualBuffs, {buff, targetIndex});
    for (const IdMap<int>* source : {&_currentCostumeBuffs, &_currentMartStageBuffs, &_currentManagerBuffs,
                                     &_currentStageManagementBuffs, &_currentBoostBuffs}) {
        total = SaturatingAdd(total, ValueOr(*source, buff));
    }
    if (const auto found = _currentThemaOnlyBuffs.find(buff.value); found != _currentThemaOnlyBuffs.end()) {
        if (found->second.stageIndex == userStageData.stageIndex) {
            total = SaturatingAdd(total, found->second.value);
        } else {
            _currentThemaOnlyBuffs.erase(found);
        }
    }
    return total;
}

void UserData::SetAllBuff()
{
    _equipCostumeBuffs.clear();
    for (const auto& [slot, id] : userCostumeData.equipedCostumeData) {
        for (const auto& [buff, value] : UserCostumeData::BuffsOf(ValueOr(userCostumeData.costumeInventoryData, id))) {
            _equipCostumeBuffs[buff] += value;
        }
    }
    SetUpgradeBuffs();
    SetBuffCostume();
}

void UserData::AddBoostBuff(BuffId buff, int value)
{
    _currentBoostBuffs[buff] = value;
    NotifyBuff(buff);
    _boostChangeCallbacks.Notify(buff, true);
}

void UserData::RemoveBoostBuff(BuffId buff)
{
    _currentBoostBuffs.erase(buff.value);
    NotifyBuff(buff);
    _boostChangeCallbacks.Notify(buff, false);
}

void UserData::AddThemaOnlyBuff(BuffId buff, int stageIndex, int value)
{
    if (stageIndex == userStageData.stageIndex) {
        _currentThemaOnlyBuffs[buff] = {stageIndex, value};
        NotifyBuff(buff);
    }
}

void UserData::ClearThemaOnlyBuff()
{
    for (const auto& [buff, ended] : std::exchange(_currentThemaOnlyBuffs, {})) {
        NotifyBuff(buff);
    }
}

void UserData::AddCurrentCostumeBuff(BuffId buff, int value, bool isEquipBuff)
{
    int sum = _currentCostumeBuffs[buff] += value;
    if (isEquipBuff) {
        sum = _equipCostumeBuffs[buff] += value;
    }
    NotifyCostumeBuff(buff, sum);
}

void UserData::RemoveCurrentCostumeBuff(BuffId buff, int value)
{
    int sum = Lower(_currentCostumeBuffs, buff, value);
    if (_equipCostumeBuffs.contains(buff.value)) {
        sum = Lower(_equipCostumeBuffs, buff, value);
    }
    NotifyCostumeBuff(buff, sum);
}

void UserData::NotifyCostumeBuff(int buff, int costumeSum)
{
    NotifyBuff(buff);
    if (BuffType(buff) == BuffType::SalesRevenue) {
        _salesRevenueCallback(costumeSum);
    }
}

void UserData::AddSalesRevenueCallback(Callback<int> callback)
{
    _salesRevenueCallback = std::move(callback);
    _salesRevenueCallback(ValueOr(_currentCostumeBuffs, int(BuffType::SalesRevenue)));
}

void UserData::SetBuffCostume()
{
    // Whatever the worn costumes do not give is the look book's earlier share.
    _currentCostumeBuffs = _equipCostumeBuffs;
    for (const CostumeBookClassTableData& bookClass : GetTable<CostumeBookClassTable>().DataList()) {
        // Each complete set pays its own buff; the class's reward is goods, claimed on the look book.
        CheckCollectionComplete(bookClass, [&](bool isComplete, const CostumeBookTableData& collection) {
            if (isComplete) {
                AddCurrentCostumeBuff(collection.RewardId, collection.RewardValue, false);
            }
        });
    }
}

bool UserData::CheckCollectionComplete(const CostumeBookTableData& collection) const
{
    return std::ranges::all_of(collection.GetMembers(), [&](int costumeIndex) {
        return userCostumeData.GetCostumeHistoryLevel(costumeIndex) >= collection.ItemLv;
    });
}

void UserData::CheckCollectionComplete(const CostumeBookClassTableData& bookClass,
                                       const std::function<void(bool, const CostumeBookTableData&)>& callback) const
{
    for (const CostumeBookTableData& collection : GetCostumeBookData(bookClass)) {
        callback(CheckCollectionComplete(collection), collection);
    }
}

std::vector<CostumeBookTableData> UserData::GetCostumeBookData(const CostumeBookClassTableData& bookClass)
{
    std::vector<CostumeBookTableData> collections;
    std::ranges::copy_if(GetTable<CostumeBookTable>().DataList(), std::back_inserter(collections),
                         [&](const CostumeBookTableData& row) { return row.Group == bookClass.Index; });
    return collections;
}

} // namespace fizz
