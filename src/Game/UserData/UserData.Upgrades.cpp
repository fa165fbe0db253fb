/*
 * Raises the player's upgrade levels and keeps the buff values derived from them in step.
 * SetUpgradeBuffs rebuilds those values from the records, while a purchase changes its record and,
 * where a derived value is kept here, adjusts just that one. Listeners that are told of a purchase
 * hear of it after both changes, so that they read the new state, and the record is saved after
 * that. ResetUpgradeStageData empties what ends with the stage.
 */
#include "Game/UserData/UserData.h"

#include "Game/Table/UpgradeTables.h"
#include "Game/UserData/SavedFields.h"

namespace fizz {
namespace {

constexpr int ProductPriceBuff = int(BuffType::ProductPrice);

// A saved level past the end of the list keeps the last row's value.
int ManagerBuffValue(int buff, int level)
{
    const auto levels = GetTable<ManagerUpgradeTable>().GetBuffLevelList(buff);
    // Levels count from 1 and rows from 0: with five rows, level 3 reads row 2 and level 9 reads
    // row 4. Level 0 would ask for row -1, so callers pass at least 1.
    return RowAt(levels, std::min<int64_t>(level, std::ssize(levels)) - 1).BuffValue;
}

const StageManagementUpgradeTableData& ManagementRow(int index)
{
    return GetTable<StageManagementUpgradeTable>().GetData(index);
}

} // namespace

void UserData::SetUpgradeBuffs()
{
    _currentMartStageBuffs.clear();
    for (const auto& [buff, level] : _userMartStageUpgradeData) {
        _currentMartStageBuffs[buff] = GetTable<UpgradeStageTable>().GetBuffValue(buff, level);
    }

    _currentManagerBuffs.clear();
    for (const auto& [buff, level] : _userManagerUpgradeData) {
        if (level > 0) {
            _currentManagerBuffs[buff] = ManagerBuffValue(buff, level);
        }
    }

    _currentStageManagementBuffs.clear();
    for (const auto& [index, isBought] : _userStageManagementUpgradeData) {
        const StageManagementUpgradeTableData& row = ManagementRow(index);
        // Several rows can share a buff, so their values add up: bought rows of 10 and 20 give 30.
        // An entry that is not bought adds 0.
        _currentStageManagementBuffs[row.BuffIndex] += isBought ? row.BuffValue : 0;
    }

    _currentStageManagementIndividualBuffs.clear();
    for (const auto& [index, isBought] : _userStageManagementIndividualUpgradeData) {
        const StageManagementUpgradeTableData& row = ManagementRow(index);
        _currentStageManagementIndividualBuffs[{row.BuffIndex, row.TargetIndex}] += isBought ? row.BuffValue : 0;
    }
    // Jump totals share the map with the individual upgrades, so this loop must follow the clear
    // and add to what the loop above put there.
    for (const auto& [productIndex, total] : _userProductJumpUpgradeData) {
        _currentStageManagementIndividualBuffs[{ProductPriceBuff, productIndex}] += total;
    }
}

void UserData::AddMartStageUpgradeLevel(BuffId buff)
{
    AddMartStageLevel(_userMartStageUpgradeData, buff);
}

void UserData::AddMartStageHireUpgradeLevel(int npcIndex)
{
    AddMartStageLevel(_userMartStageHireUpgradeData, npcIndex);
}

void UserData::AddMartStageLevel(Stored<IdMap<int>>& levels, int key)
{
    // A missing entry starts at 0, so the first purchase reads level 1. The table's value replaces
    // the old one instead of being added to it.
    _currentMartStageBuffs[key] = GetTable<UpgradeStageTable>().GetBuffValue(key, ++levels[key]);
    NotifyBuff(key);
    Save(levels);
}

int UserData::GetProductMakeTimeUpgradeLevel(int productIndex) const
{
    return ValueOr(_userProductMakeTimeUpgradeData, productIndex);
}

void UserData::AddProductMakeTimeUpgradeLevel(int productIndex)
{
    ++_userProductMakeTimeUpgradeData[productIndex];
    // Listeners get the product's index, not a total, so the level is raised before they are told.
    _buffChangeCallbacks.Notify(int(BuffType::IndividualMachineSpeed), productIndex);
    Save(_userProductMakeTimeUpgradeData);
}

void UserData::AddHireNpcUpgradeLevel(int npcIndex)
{
    ++_userHireNpcUpgradeData[npcIndex];
    Save(_userHireNpcUpgradeData);
}

void UserData::AddManagerUpgradeLevel(BuffId buff)
{
    // With five rows, level 4 may still rise to 5, and level 5 is refused. An empty list refuses
    // at once, so ManagerBuffValue is not reached without a row.
    if (ValueOr(_userManagerUpgradeData, buff) >= std::ssize(GetTable<ManagerUpgradeTable>().GetBuffLevelList(buff))) {
        return;
    }
    _currentManagerBuffs[buff] = ManagerBuffValue(buff, ++_userManagerUpgradeData[buff]);
    NotifyBuff(buff);
    Save(_userManagerUpgradeData);
}

int UserData::GetProductJumpUpgrade(int productIndex)
{
    return _userProductJumpUpgradeData.try_emplace(productIndex, 1).first->second;
}

void UserData::ProductJumpUpgrade(int productIndex, int buffValue)
{
    _userProductJumpUpgradeData[productIndex] += buffValue;
    // The record and the derived sum grow by the same amount, so a later rebuild keeps this gain.
    _currentStageManagementIndividualBuffs[{ProductPriceBuff, productIndex}] += buffValue;
    _buffChangeCallbacks.Notify(ProductPriceBuff, productIndex);
    Save(_userProductJumpUpgradeData);
}

void UserData::StageManagementUpgrade(int index)
{
    const StageManagementUpgradeTableData& row = ManagementRow(index);
    _userStageManagementUpgradeData[index] = true;
    // Meant for one call per index: a second would add the value again, while the record holds
    // only a flag and a rebuild counts it once.
    _currentStageManagementBuffs[row.BuffIndex] += row.BuffValue;
    NotifyBuff(row.BuffIndex);
    Save(_userStageManagementUpgradeData);
    completeStageManagementUpgrade(IsCompleteUpgradeStageManagement());
}

void UserData::StageManagementIndividualUpgrade(int index, int targetIndex)
{
    const StageManagementUpgradeTableData& row = ManagementRow(index);
    _userStageManagementIndividualUpgradeData[index] = true;
    // The target must be the row's own TargetIndex, because SetUpgradeBuffs files the same
    // purchase under that one.
    _currentStageManagementIndividualBuffs[{row.BuffIndex, targetIndex}] += row.BuffValue;
    _buffChangeCallbacks.Notify(row.BuffIndex, targetIndex);
    Save(_userStageManagementIndividualUpgradeData);
    completeStageManagementUpgrade(IsCompleteUpgradeStageManagement());
}

bool UserData::IsCompleteUpgradeStageManagement() const
{
    const auto isBought = [](const auto& upgrade) { return upgrade.second; };
    const IdMap<bool>& general = _userStageManagementUpgradeData;
    const IdMap<bool>& individual = _userStageManagementIndividualUpgradeData;
    const int needed =
        GetTable<StageManagementUpgradeTable>().GetStageManagementUpgradeDataCount(userStageData.stageIndex);
    // The count catches upgrades without an entry, and the flags catch entries that are not
    // bought. If 10 are needed, 6 general and 4 individual entries pass only when all ten are
    // true.
    return std::ssize(general) + std::ssize(individual) >= needed &&
           std::all_of(general.begin(), general.end(), isBought) &&
           std::all_of(individual.begin(), individual.end(), isBought);
}

// No listener is told: the next stage registers its own.
void UserData::ResetUpgradeStageData()
{
    std::apply([](auto&... records) { ((records.clear(), Save(records)), ...); }, StageUpgrades());
    Save(_userButtonShowData);
    Save(_userADSHireTimeData);

    // The managers' values stay, because their record is not among StageUpgrades.
    _currentMartStageBuffs.clear();
    _currentStageManagementBuffs.clear();
    _currentStageManagementIndividualBuffs.clear();
}

} // namespace fizz
