/*
 * Works out what each buff adds up to, both the sum in force now and the most that the tables
 * could ever give. Each source keeps its own map from buff to value, and GetBuff adds these maps
 * up on demand, so a source can be rebuilt or cleared without touching the others. The adding and
 * removing methods change a map first and notify afterwards, so that a listener reads the new sum.
 * SetAllBuff rebuilds the costume maps from the record, and has to run after the record is loaded
 * or replaced.
 */
#include "Game/UserData/UserData.h"

#include "Game/Table/CostumeTables.h"
#include "Game/Table/Offers.h"
#include "Game/Table/RewardTables.h"
#include "Game/Table/ShopTables.h"
#include "Game/Table/UpgradeTables.h"

namespace fizz {
namespace {

// Returns what is left, which is never below 0.
int Lower(IdMap<int>& buffs, int buff, int value)
{
    // A buff that is not held stays out of the map instead of being entered at 0. One that is held
    // stays in it even at 0: 30 lowered by 50 leaves an entry of 0.
    return buffs.contains(buff) ? buffs[buff] = std::max(buffs[buff] - value, 0) : 0;
}

// The largest of the rows' values, and 0 without rows.
template <class Rows, class Value>
int MostOf(const Rows& rows, Value value)
{
    int most = 0;
    for (const auto& row : rows) {
        most = std::max(most, value(row));
    }
    return most;
}

// In each slot, the costume that gives most of the buff at its grade's last level.
int TopCostumeBuff(int buff)
{
    // A slot holds one costume at a time, so the best of each slot counts and the slots add up.
    // With 10 and 15 in one slot and 20 in another, the top is 15 + 20 = 35.
    tsl::ordered_map<CostumeType, int> slots;
    for (const CostumeTableData& row : GetTable<CostumeTable>().DataList()) {
        const CostumeUserData atTop{.costumeIndex = row.Index, .costumeLevel = UserCostumeData::TopLevelOf(row.Index)};
        // A costume may list the same buff type more than once, so its amounts are added before
        // the slot compares them.
        int value = 0;
        for (const auto& [type, amount] : UserCostumeData::BuffsOf(atTop)) {
            value = SaturatingAdd(value, type == buff ? amount : 0);
        }
        slots[row.Type] = std::max(slots[row.Type], value);
    }
    int top = 0;
    for (const auto& [slot, value] : slots) {
        top = SaturatingAdd(top, value);
    }
    // Sets do not exclude each other, so all their rewards add up. A negative reward counts as 0
    // and cannot lower the top.
    for (const CostumeBookTableData& set : GetTable<CostumeBookTable>().DataList()) {
        top = SaturatingAdd(top, set.RewardId == buff ? std::max(set.RewardValue, 0) : 0);
    }
    return top;
}

// What the stage's upgrades give, of the whole stage and of the target, or the most that any stage's give.
int TopStageManagementBuff(int buff, int targetIndex, std::optional<int> stageIndex)
{
    const StageManagementUpgradeTable& table = GetTable<StageManagementUpgradeTable>();
    const auto ofStage = [&](int stage) {
        int total = 0;
        for (const StageManagementUpgradeTableData& row : table.GetStageManagementUpgradeData(stage)) {
            // A row with target 0 is for the whole stage and counts for whichever target is asked
            // about.
            const bool isOfTarget = row.TargetIndex == 0 || row.TargetIndex == targetIndex;
            total = SaturatingAdd(total, row.BuffIndex == buff && isOfTarget ? std::max(row.BuffValue, 0) : 0);
        }
        return total;
    };
    // Without a stage the largest total of a single stage is taken, not the sum over stages, since
    // one stage is played at a time.
    return stageIndex ? ofStage(*stageIndex) : MostOf(table.GroupKeys(), ofStage);
}

// A boost or a theme package of a type replaces the last, so the largest one is the most that runs.
int TopBoostBuff(int buff)
{
    const auto ofAd = [&](const ADTableData& row) {
        const bool isBoost = row.RewardType == ADTableData::BuffReward && row.RewardId == buff;
        // The RewardBoost row counts for ADBoosterRevenue whatever its reward type says.
        return isBoost || (row.Index == AdRow::RewardBoost && buff == int(BuffType::ADBoosterRevenue))
                   ? row.RewardValue1
                   : 0;
    };
    const auto ofPrize = [&](const RouletteTableData& row) {
        return row.Type == RouletteTableData::BuffPrize && row.ItemIndex == buff ? row.ItemAmount : 0;
    };
    return std::max({MostOf(GetTable<ADTable>().DataList(), ofAd),
                     MostOf(GetTable<RouletteTable>().DataList(), ofPrize),
                     MostOf(GetTable<PackageTable>().DataList(), [&](const PackageTableData& row) {
                         return row.ItemType == PackageItemType::Buff && row.ItemId == buff ? row.ItemValue : 0;
                     })});
}

int TopThemaOnlyBuff(int buff)
{
    // The largest row is enough, because the map of these buffs holds one value for each buff.
    return MostOf(GetTable<PackageTable>().DataList(), [&](const PackageTableData& row) {
        return row.ItemType == PackageItemType::Buff && row.BuffStage == 1 && row.ItemId == buff ? row.ItemValue : 0;
    });
}

} // namespace

// The highest sum that GetBuff could reach for the buff, read from the tables and not from what
// the player holds. It adds the top of each source, even if play can hardly reach them all
// together.
int UserData::TopBuff(BuffId buff, int targetIndex, std::optional<int> stageIndex)
{
    // The largest value in the list, not the last level's, so the rows need not rise with the
    // level.
    const int upgrades = MostOf(GetTable<UpgradeStageTable>().GetBuffList(buff),
                                [](const UpgradeStageTableData& level) { return level.ValueId1; });
    int top = 0;
    for (const int source :
         {TopCostumeBuff(buff), upgrades, GetTable<ManagerUpgradeTable>().GetTopBuffValue(buff),
          TopStageManagementBuff(buff, targetIndex, stageIndex), TopBoostBuff(buff), TopThemaOnlyBuff(buff)}) {
        top = SaturatingAdd(top, source);
    }
    return top;
}

int UserData::GetBuff(BuffId buff, int targetIndex)
{
    // These buffs are keyed by buff and target together; the sources below apply to every target.
    int total = ValueOr(_currentStageManagementIndividualBuffs, {buff, targetIndex});
    for (const IdMap<int>* source : {&_currentCostumeBuffs, &_currentMartStageBuffs, &_currentManagerBuffs,
                                     &_currentStageManagementBuffs, &_currentBoostBuffs}) {
        total = SaturatingAdd(total, ValueOr(*source, buff));
    }
    // A buff of this kind counts only in the stage where it was added. One left from another stage
    // is erased here, on the first read, so this getter can change the map and must not be called
    // while looping over it.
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
    // Cleared first, since the loop adds to what is there and a second call would double it. This
    // must also be filled before SetBuffCostume, which starts from a copy of it.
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
    // Assigned, not added: a second boost of 50 on the same buff leaves 50, not 100.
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
    // A buff meant for a stage other than the current one is dropped without a notice.
    if (stageIndex == userStageData.stageIndex) {
        _currentThemaOnlyBuffs[buff] = {stageIndex, value};
        NotifyBuff(buff);
    }
}

void UserData::ClearThemaOnlyBuff()
{
    // The map is emptied before the first notice, so listeners already read sums without these
    // buffs, and a GetBuff call from one of them cannot disturb the loop.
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
    // Only a buff that a worn costume has given has an entry here; otherwise the figure passed on
    // stays that of the whole costume map.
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
    // Holds one callback, so a later one replaces the earlier. It is called at once with the
    // present sum, so the caller needs no first read of its own.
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
            // Passing false keeps a set's buff out of the worn costumes' map. Otherwise the next
            // copy of that map would already contain it and the set would be paid twice.
            if (isComplete) {
                AddCurrentCostumeBuff(collection.RewardId, collection.RewardValue, false);
            }
        });
    }
}

bool UserData::CheckCollectionComplete(const CostumeBookTableData& collection) const
{
    // Goes by the highest level ever reached, so a set stays complete after one of its costumes is
    // removed. A set without members counts as complete.
    return std::ranges::all_of(collection.GetMembers(), [&](int costumeIndex) {
        return userCostumeData.GetCostumeHistoryLevel(costumeIndex) >= collection.ItemLv;
    });
}

void UserData::CheckCollectionComplete(const CostumeBookClassTableData& bookClass,
                                       const std::function<void(bool, const CostumeBookTableData&)>& callback) const
{
    // The callback runs for incomplete sets too, with false, so the caller has to check the flag.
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
