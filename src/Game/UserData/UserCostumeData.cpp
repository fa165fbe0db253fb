#include "Game/UserData/UserCostumeData.h"

#include "Game/Character/BirdBody.h"
#include "Game/Character/Player.h"
#include "Game/Core/GameConfig.h"
#include "Game/Core/GameScene.h"
#include "Game/Table/CostumeTables.h"
#include "Game/UserData/SavedFields.h"
#include "Game/UserData/UserData.h"

namespace fizz {
namespace {

constexpr CostumeType Slots[] = {CostumeType::Head, CostumeType::Body, CostumeType::Accessory, CostumeType::Vehicle};

const CostumeTableData& RowOf(const CostumeUserData& costume)
{
    return GetTable<CostumeTable>().GetData(costume.costumeIndex);
}

// Shows a costume on the player's bird; index 0 takes it off. Accessories do not show.
void DressBird(CostumeType slot, int costumeIndex)
{
    const Ref<GameScene> game = GameScene::Instance();
    if (!game || !game->player) {
        return;
    }
    if (slot == CostumeType::Head) {
        game->player->birdBody->SetHeadCostume(costumeIndex);
    } else if (slot == CostumeType::Body) {
        game->player->birdBody->SetBodyCostume(costumeIndex);
    } else if (slot == CostumeType::Vehicle) {
        game->player->SetVehicle(costumeIndex);
    }
}

} // namespace

SavedFields UserCostumeData::Fields()
{
    SavedFields fields("UserCostume");
    fields.Add(_currentIDNumber, "_currentIDNumber", {1, "idNumber"});
    fields.Add(costumeHistoryLevelData, "costumeHistoryLevelData", {4, "costumeHistoryLevelData"});
    fields.Add(costumeInventoryData, "costumeInventoryData", {2, "costumeInventoryData"});
    fields.Add(equipedCostumeData, "equipedCostumeData", {3, "equipedCostumeData"});
    return fields;
}

void UserCostumeData::SaveCostumeData()
{
    Fields().Save();
}

void UserCostumeData::LoadCostumeData()
{
    Fields().Load();
    InitCostumeData();
    SaveCostumeHistory();
}

void UserCostumeData::InitCostumeData()
{
    for (const CostumeType slot : Slots) {
        equipedCostumeData.try_emplace(slot, 0);
    }
    _currentIDNumber = std::max(_currentIDNumber, 1);
    for (const auto& [id, costume] : costumeInventoryData) {
        _currentIDNumber = std::max(_currentIDNumber, SaturatingAdd(id, 1));
    }
}

void UserCostumeData::SaveCostumeHistory()
{
    if (costumeHistoryLevelData.empty()) {
        for (const auto& [id, costume] : costumeInventoryData) {
            RaiseHistory(costume);
        }
        SaveCostumeData();
    }
}

void UserCostumeData::RaiseHistory(const CostumeUserData& costume)
{
    int& highest = costumeHistoryLevelData[costume.costumeIndex];
    highest = std::max(highest, costume.costumeLevel);
}

void UserCostumeData::AddCostume(int costumeIndex, int level, bool isSave, const Callback<int>& idCallback)
{
    const CostumeUserData costume{.idNumber = _currentIDNumber++, .costumeIndex = costumeIndex, .costumeLevel = level};
    costumeInventoryData[costume.idNumber] = costume;
    RaiseHistory(costume);
    costumeAddCallback(costume);

    const CostumeType slot = RowOf(costume).Type;
    newCostumes[slot].push_back(costume.idNumber);
    if (slot == CostumeType::Vehicle) {
        EquipVehicleCostume(costumeIndex);
    }
    if (isSave) {
        SaveCostumeData();
    }
    idCallback(costume.idNumber);
}

void UserCostumeData::AddCostumes(const std::vector<int>& costumeIndexes, const Callback<int>& idCallback)
{
    int lastId = -1;
    for (const int costumeIndex : costumeIndexes) {
        lastId = _currentIDNumber;
        AddCostume(costumeIndex, 1, false);
    }
    SaveCostumeData();
    idCallback(lastId);
}

void UserCostumeData::RemoveCostume(int idNumber, bool isSave)
{
    if (costumeInventoryData.erase(idNumber) > 0) {
        costumeRemoveCallback(idNumber);
        if (isSave) {
            SaveCostumeData();
        }
    }
}

void UserCostumeData::RemoveCostumes(std::vector<int> idNumbers)
{
    for (const int idNumber : idNumbers) {
        RemoveCostume(idNumber, false);
    }
    SaveCostumeData();
}

// Each buff counts only when the one before it does.
std::vector<std::pair<int, int>> UserCostumeData::BuffsOf(const CostumeUserData& costume)
{
    const CostumeTableData& row = RowOf(costume);
    const auto [main, rare, unique] = row.GetBuffValuesByLevel(costume.costumeLevel);
    std::vector<std::pair<int, int>> buffs{{row.MainBuff, main}, {row.RareBuff, rare}, {row.UniqueBuff, unique}};
    buffs.erase(std::ranges::find_if(buffs, [](const auto& buff) { return buff.first <= 0; }), buffs.end());
    return buffs;
}

void UserCostumeData::EquipCostume(int idNumber)
{
    const CostumeUserData costume = ValueOr(costumeInventoryData, idNumber);
    const CostumeType slot = RowOf(costume).Type;
    if (!equipedCostumeData.contains(slot) || equipedCostumeData[slot] == idNumber) {
        return;
    }
    UnequipCostume(equipedCostumeData[slot], true);

    for (const auto& [buff, value] : BuffsOf(costume)) {
        UserData::Instance().AddCurrentCostumeBuff(buff, value);
    }
    equipedCostumeData[slot] = idNumber;
    costumeEquipCallback(slot, true);
    DressBird(slot, costume.costumeIndex);
    SaveCostumeData();
}

void UserCostumeData::UnequipCostume(int idNumber, bool isChange)
{
    if (!IsWorn(idNumber)) {
        return;
    }
    const CostumeUserData costume = costumeInventoryData.at(idNumber);
    const CostumeType slot = RowOf(costume).Type;
    for (const auto& [buff, value] : BuffsOf(costume)) {
        UserData::Instance().RemoveCurrentCostumeBuff(buff, value);
    }
    equipedCostumeData[slot] = 0;
    costumeEquipCallback(slot, false);
    if (!isChange) {
        DressBird(slot, 0);
        SaveCostumeData();
    }
}

bool UserCostumeData::IsWorn(int idNumber) const
{
    const auto owned = costumeInventoryData.find(idNumber);
    return owned != costumeInventoryData.end() && ValueOr(equipedCostumeData, RowOf(owned->second).Type) == idNumber;
}

void UserCostumeData::EquipVehicleCostume(int vehicleCostumeIndex)
{
    if (ValueOr(equipedCostumeData, CostumeType::Vehicle) <= 0) {
        EquipCostume(FindCostume(vehicleCostumeIndex));
    }
}

void UserCostumeData::CostumeLevelUp(CostumeUserData costume, int upgradeLevels, int gapExp)
{
    if (costumeInventoryData.contains(costume.idNumber)) {
        costume.costumeLevel += upgradeLevels;
        costume.costumeExp = gapExp;
        RaiseHistory(costume);
        ChangeLevel(costume);
    }
}

void UserCostumeData::CostumeReset(CostumeUserData costume)
{
    if (costumeInventoryData.contains(costume.idNumber)) {
        costume.costumeLevel = 1;
        costume.costumeExp = 0;
        ChangeLevel(costume);
    }
}

// A costume that is worn comes off with its old buffs, and goes on again with the new.
void UserCostumeData::ChangeLevel(const CostumeUserData& changed)
{
    const bool wasWorn = IsWorn(changed.idNumber);
    UnequipCostume(changed.idNumber, true);
    costumeInventoryData[changed.idNumber] = changed;
    if (wasWorn) {
        EquipCostume(changed.idNumber);
    }
    costumeLevelChangeCallback(changed);
    SaveCostumeData();
}

bool UserCostumeData::IsCostumeMaxLevel(int idNumber) const
{
    const CostumeUserData costume = ValueOr(costumeInventoryData, idNumber);
    switch (RowOf(costume).Grade) {
    case GradeType::Common:
        return float(costume.costumeLevel) >= GameConfig::Const_Costume_Normal_MaxLv();
    case GradeType::Rare:
        return float(costume.costumeLevel) >= GameConfig::Const_Costume_Rare_MaxLv();
    default:
        return false;
    }
}

int UserCostumeData::FindCostume(int costumeIndex) const
{
    for (const auto& [id, costume] : costumeInventoryData) {
        if (costume.costumeIndex == costumeIndex) {
            return id;
        }
    }
    return -1;
}

int UserCostumeData::GetCostumeLevel(int costumeIndex) const
{
    int highest = 0;
    for (const auto& [id, costume] : costumeInventoryData) {
        if (costume.costumeIndex == costumeIndex) {
            highest = std::max(highest, costume.costumeLevel);
        }
    }
    return highest;
}

} // namespace fizz
