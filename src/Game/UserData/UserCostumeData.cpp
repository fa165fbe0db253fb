/*
 * Keeps the player's costumes: those owned, by number, the number worn in each slot, and the
 * highest level reached for each table row. Loading reads the record, fills in missing slots and
 * the next free number, and builds the level history if there is none. Putting a costume on or off
 * moves its buffs in and out of UserData, tells the listeners and dresses the bird. Level changes
 * go through ChangeLevel, because buffs depend on the level and must come off at the old one.
 * Numbers and MendEntriesFromGoodCopy check the record against the tables and the good copy.
 */
#include "Game/UserData/UserCostumeData.h"

#include "Engine/Base/Log.h"
#include "Game/Character/BirdBody.h"
#include "Game/Character/Player.h"
#include "Game/Core/GameConfig.h"
#include "Game/Core/GameScene.h"
#include "Game/Table/CostumeTables.h"
#include "Game/UserData/SavedFields.h"
#include "Game/UserData/SavedNumbers.h"
#include "Game/UserData/UserData.h"

namespace fizz {
namespace {

// InitCostumeData gives each of these an entry, and EquipCostume refuses a slot that has none.
constexpr CostumeType Slots[] = {CostumeType::Head, CostumeType::Body, CostumeType::Accessory, CostumeType::Vehicle};

const CostumeTableData& RowOf(const CostumeUserData& costume)
{
    return GetTable<CostumeTable>().GetData(costume.costumeIndex);
}

// Shows a costume on the player's bird; index 0 takes it off. Accessories do not show.
void DressBird(CostumeType slot, int costumeIndex)
{
    // Without a scene or a player there is no bird to dress, and the record changes all the same.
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

// The cards that lead from the costume's level to the next, as the enhancement counts them; 0 at the top, and for a
// costume or grade that the tables lack.
int NextLevelCost(const CostumeUserData& costume)
{
    const auto steps = GetTable<CostumeUpgradeTable>().CachedCostumeUpgradeData(RowOf(costume).Grade);
    // The step at index `level` holds the cost of leaving that level: with 5 steps, level 4 reads
    // steps[4] and level 5 is the top. Asking for level 1 or more also keeps a negative level from
    // becoming a huge index.
    const bool isBelowTop = GetTable<CostumeTable>().IsCostume(costume.costumeIndex) && costume.costumeLevel >= 1 &&
                            costume.costumeLevel < std::ssize(steps);
    return isBelowTop ? steps[size_t(costume.costumeLevel)].CostCard : 0;
}

} // namespace

// The returned list refers to this object's members, so it must not outlive the object. The order
// of the calls is the order in the whole record, and the numbers in braces are the places in the
// wrapper, where the inventory comes second and the history last.
SavedFields UserCostumeData::Fields()
{
    SavedFields fields("UserCostume");
    fields.Add(_currentIDNumber, "_currentIDNumber", {1, "idNumber"});
    fields.Add(costumeHistoryLevelData, "costumeHistoryLevelData", {4, "costumeHistoryLevelData"});
    fields.Add(costumeInventoryData, "costumeInventoryData", {2, "costumeInventoryData"});
    fields.Add(equipedCostumeData, "equipedCostumeData", {3, "equipedCostumeData"});
    return fields;
}

void UserCostumeData::Numbers(NumberWalk& walk, const UserCostumeData& copy)
{
    // Past every owned number, with room for another.
    int highest = 0;
    for (const auto& [id, costume] : costumeInventoryData) {
        highest = std::max(highest, id);
    }
    // The lowest free number is also the `instead`, so that a number too high does not land at the
    // upper end, with no room left to count. With costumes 3 and 7 owned, a saved 5 becomes the
    // copy's number if that is 8 or more, and else 8.
    walk.Add("the next costume number", _currentIDNumber, copy._currentIDNumber,
             Within(SaturatingAdd(highest, 1), std::numeric_limits<int>::max() - 1, SaturatingAdd(highest, 1)));
    IdMap<CostumeUserData>& owned = costumeInventoryData;
    const IdMap<CostumeUserData>& copied = copy.costumeInventoryData;
    // Only the entry's own key lies within these bounds, so a wrong number falls back to the key.
    walk.Each(
        "the number of costume", owned, copied, [](int id, const CostumeUserData&) { return Within(id, id); },
        &CostumeUserData::idNumber);
    // The row is visited before the level, and the level before the experience, because the bounds
    // of each later number are worked out from the entry as it stands when the walk gets there.
    walk.Each("the table row of costume number", owned, copied, RowName(), &CostumeUserData::costumeIndex);
    walk.Each(
        "the level of costume number", owned, copied,
        [](int, const CostumeUserData& costume) { return Within(1, TopLevelOf(costume.costumeIndex)); },
        &CostumeUserData::costumeLevel);
    // Below the top, what would pay for the next level has paid for it.
    walk.Each(
        "the experience of costume number", owned, copied,
        [](int, const CostumeUserData& costume) {
            // With a cost of 10, experience runs from 0 to 9. At the top, or for a row that the
            // tables lack, the cost is 0 and any amount from 0 up will do.
            const int cost = NextLevelCost(costume);
            return cost > 0 ? Within(0, cost - 1) : Amount();
        },
        &CostumeUserData::costumeExp);
    // The highest level reached is no lower than one owned now.
    walk.Each("the highest level reached of costume", costumeHistoryLevelData, copy.costumeHistoryLevelData,
              [this](int costumeIndex, int) {
                  // GetCostumeLevel gives 0 for a costume that is no longer owned, so the low end
                  // is held at 1.
                  return Within(std::max(GetCostumeLevel(costumeIndex), 1), TopLevelOf(costumeIndex));
              });
    walk.Each("the costume worn in the slot", equipedCostumeData, copy.equipedCostumeData,
              [this](CostumeType slot, int) {
                  // 0 stands for a bare slot. Any other number must be an owned costume of the
                  // slot's type; the good copy's number is held to the same test against this
                  // record's inventory, and when it fails too the slot is left bare.
                  return Bounds{[this, slot](const BigInt& id) { return id == 0 || IsWearable(id.ToInt(), slot); },
                                [](const BigInt&) { return BigInt(); }};
              });
}

// Works in two passes: first it repairs entries that the save has, then it puts back worn costumes
// that the save has lost. The second pass looks only at numbers that the inventory still lacks.
void UserCostumeData::MendEntriesFromGoodCopy(const UserCostumeData& copy)
{
    const auto namesACostume = [](const CostumeUserData& costume) {
        return GetTable<CostumeTable>().IsCostume(costume.costumeIndex);
    };
    for (auto entry = costumeInventoryData.begin(); entry != costumeInventoryData.end(); ++entry) {
        const auto copied = copy.costumeInventoryData.find(entry->first);
        // An entry of the copy whose number disagrees with its own key is no better than the
        // save's, so it is not used.
        if (copied == copy.costumeInventoryData.end() || copied->second.idNumber != copied->first) {
            continue;
        }
        // A wrong number means that the entry as a whole belongs elsewhere, so all of it is
        // replaced. When only the row is wrong, just the row is.
        if (entry->second.idNumber != entry->first) {
            log::Warning(
                "The record holds costume number {} under number {}, which no play makes; it now holds costume "
                "{} there, as the good copy has it",
                entry->second.idNumber, entry->first, copied->second.costumeIndex);
            entry.value() = copied->second;
        } else if (!namesACostume(entry->second) && namesACostume(copied->second)) {
            // Its level and experience are the save's, which may have risen since the copy was made.
            log::Warning(
                "The record holds costume number {} as row {}, which names no costume; it now holds costume {}, "
                "as the good copy has it",
                entry->first, entry->second.costumeIndex, copied->second.costumeIndex);
            entry.value().costumeIndex = copied->second.costumeIndex;
        }
    }
    // A costume that is worn is never spent, so the save lost one that a slot wears and that it lacks.
    for (const auto& [slot, worn] : equipedCostumeData) {
        // The copy's entry must pass the tests that a worn costume has to meet here: its number
        // matches its key, its row names a costume, and that costume is of this slot's type. A
        // bare slot, held as 0, is passed over.
        const auto copied = copy.costumeInventoryData.find(worn);
        if (worn <= 0 || costumeInventoryData.contains(worn) || copied == copy.costumeInventoryData.end() ||
            copied->second.idNumber != worn || !namesACostume(copied->second) || RowOf(copied->second).Type != slot) {
            continue;
        }
        log::Warning("The record lacks costume number {}, which the slot {} wears; it now holds costume {} there, as "
                     "the good copy has it",
                     worn, slot, copied->second.costumeIndex);
        // In the order of the numbers, as play adds them.
        const auto after =
            std::ranges::find_if(costumeInventoryData, [&](const auto& entry) { return entry.first > worn; });
        // Goes in before the first higher number: 7 lands between 5 and 9, and at the end when no
        // number is higher.
        costumeInventoryData.insert_at_position(after, {worn, copied->second});
    }
}

// Asks only whether the costume is owned and of the slot's type. Whether the slot wears it now is
// for IsWorn to say.
bool UserCostumeData::IsWearable(int idNumber, CostumeType slot) const
{
    const auto owned = costumeInventoryData.find(idNumber);
    return owned != costumeInventoryData.end() &&
           GetTable<CostumeTable>().GetData(owned->second.costumeIndex).Type == slot;
}

void UserCostumeData::SaveCostumeData()
{
    Fields().Save();
}

// The result of Load is not needed, since fields left fresh are filled in by InitCostumeData. That
// must come before SaveCostumeHistory, which may save and should then write every slot and a valid
// next number.
void UserCostumeData::LoadCostumeData()
{
    Fields().Load();
    InitCostumeData();
    SaveCostumeHistory();
}

void UserCostumeData::InitCostumeData()
{
    for (const CostumeType slot : Slots) {
        // Leaves a slot that is already there alone, so what it wears stays on.
        equipedCostumeData.try_emplace(slot, 0);
    }
    // Numbers start at 1, because 0 in a slot means that nothing is worn. A saved next number of 4
    // beside an owned costume 9 becomes 10, so that no new costume overwrites an old one.
    _currentIDNumber = std::max(_currentIDNumber, 1);
    for (const auto& [id, costume] : costumeInventoryData) {
        _currentIDNumber = std::max(_currentIDNumber, SaturatingAdd(id, 1));
    }
}

void UserCostumeData::SaveCostumeHistory()
{
    // An empty history is built from the levels owned now. Once it holds anything it is left to
    // RaiseHistory.
    if (costumeHistoryLevelData.empty()) {
        for (const auto& [id, costume] : costumeInventoryData) {
            RaiseHistory(costume);
        }
        SaveCostumeData();
    }
}

// The history never goes down: 5 stays 5 when a costume of level 3 comes by. A row seen for the
// first time starts from 0.
void UserCostumeData::RaiseHistory(const CostumeUserData& costume)
{
    int& highest = costumeHistoryLevelData[costume.costumeIndex];
    highest = std::max(highest, costume.costumeLevel);
}

// A second costume of the same row gets a number and an entry of its own. The entry must be stored
// before the vehicle is put on, since EquipVehicleCostume looks it up in the inventory by its row.
void UserCostumeData::AddCostume(int costumeIndex, int level, bool isSave, const Callback<int>& idCallback)
{
    const CostumeUserData costume{.idNumber = _currentIDNumber++, .costumeIndex = costumeIndex, .costumeLevel = level};
    costumeInventoryData[costume.idNumber] = costume;
    RaiseHistory(costume);
    costumeAddCallback(costume);

    const CostumeType slot = RowOf(costume).Type;
    // This list is not among the Fields, so it is not saved with the record.
    newCostumes[slot].push_back(costume.idNumber);
    if (slot == CostumeType::Vehicle) {
        EquipVehicleCostume(costumeIndex);
    }
    if (isSave) {
        SaveCostumeData();
    }
    idCallback(costume.idNumber);
}

// The callback runs once, with the number of the last costume added, or -1 for an empty list.
void UserCostumeData::AddCostumes(const std::vector<int>& costumeIndexes, const Callback<int>& idCallback)
{
    int lastId = -1;
    for (const int costumeIndex : costumeIndexes) {
        // Read before AddCostume, which takes this number and moves the counter on.
        lastId = _currentIDNumber;
        AddCostume(costumeIndex, 1, false);
    }
    SaveCostumeData();
    idCallback(lastId);
}

// A number that is not owned changes nothing: no callback and no save.
void UserCostumeData::RemoveCostume(int idNumber, bool isSave)
{
    if (costumeInventoryData.erase(idNumber) > 0) {
        costumeRemoveCallback(idNumber);
        if (isSave) {
            SaveCostumeData();
        }
    }
}

// The list is taken by value, so a remove callback that changes the caller's list does not disturb
// the loop.
void UserCostumeData::RemoveCostumes(std::vector<int> idNumbers)
{
    for (const int idNumber : idNumbers) {
        RemoveCostume(idNumber, false);
    }
    SaveCostumeData();
}

// Each buff counts only when the one before it does.
int UserCostumeData::TopLevelOf(int costumeIndex)
{
    const CostumeTableData& row = GetTable<CostumeTable>().GetData(costumeIndex);
    const int rows = GetTable<CostumeUpgradeTable>().TopLevel(row.Grade);
    // A costume or grade that the tables lack has no known top, so its level is left without an
    // upper limit.
    return GetTable<CostumeTable>().IsCostume(costumeIndex) && rows > 0 ? rows : std::numeric_limits<int>::max();
}

std::vector<std::pair<int, int>> UserCostumeData::BuffsOf(const CostumeUserData& costume)
{
    const CostumeTableData& row = RowOf(costume);
    const auto [main, rare, unique] = row.GetBuffValuesByLevel(costume.costumeLevel);
    std::vector<std::pair<int, int>> buffs{{row.MainBuff, main}, {row.RareBuff, rare}, {row.UniqueBuff, unique}};
    // Cuts from the first buff without an index to the end: main 3, rare 0 and unique 7 leave only
    // the main buff.
    buffs.erase(std::ranges::find_if(buffs, [](const auto& buff) { return buff.first <= 0; }), buffs.end());
    return buffs;
}

// Takes over the slot of the costume's type from whatever is worn there. Buffs are added once for
// each time a costume goes on, so asking for the one already worn must do nothing.
void UserCostumeData::EquipCostume(int idNumber)
{
    const CostumeUserData costume = ValueOr(costumeInventoryData, idNumber);
    const CostumeType slot = RowOf(costume).Type;
    if (!equipedCostumeData.contains(slot) || equipedCostumeData[slot] == idNumber) {
        return;
    }
    // The old costume comes off while the slot still names it, because UnequipCostume does nothing
    // for one that is not worn. Passing true leaves the bird and the save to this method.
    UnequipCostume(equipedCostumeData[slot], true);

    for (const auto& [buff, value] : BuffsOf(costume)) {
        UserData::Instance().AddCurrentCostumeBuff(buff, value);
    }
    equipedCostumeData[slot] = idNumber;
    costumeEquipCallback(slot, true);
    DressBird(slot, costume.costumeIndex);
    SaveCostumeData();
}

// `isChange` says that the caller goes on to set the slot or the level: then the bird keeps its
// looks and nothing is saved here.
void UserCostumeData::UnequipCostume(int idNumber, bool isChange)
{
    if (!IsWorn(idNumber)) {
        return;
    }
    const CostumeUserData costume = costumeInventoryData.at(idNumber);
    const CostumeType slot = RowOf(costume).Type;
    // The values come from the stored level, so this must run before the entry changes, or other
    // amounts would be taken off than were put on.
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

// A number that is not owned, 0 among them, is never worn.
bool UserCostumeData::IsWorn(int idNumber) const
{
    const auto owned = costumeInventoryData.find(idNumber);
    return owned != costumeInventoryData.end() && ValueOr(equipedCostumeData, RowOf(owned->second).Type) == idNumber;
}

// Fills only a bare vehicle slot, so a new vehicle does not replace the one in use.
void UserCostumeData::EquipVehicleCostume(int vehicleCostumeIndex)
{
    if (ValueOr(equipedCostumeData, CostumeType::Vehicle) <= 0) {
        EquipCostume(FindCostume(vehicleCostumeIndex));
    }
}

// `costume` is the caller's copy and replaces the stored entry, so the levels are added to its
// level: 3 and 2 more make 5. The experience is set to `gapExp`, not raised by it.
void UserCostumeData::CostumeLevelUp(CostumeUserData costume, int upgradeLevels, int gapExp)
{
    if (costumeInventoryData.contains(costume.idNumber)) {
        costume.costumeLevel += upgradeLevels;
        costume.costumeExp = gapExp;
        RaiseHistory(costume);
        ChangeLevel(costume);
    }
}

// The history is left alone, so a costume that reached level 6 still counts as having reached it.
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
    // Asked first, since UnequipCostume clears the slot.
    const bool wasWorn = IsWorn(changed.idNumber);
    UnequipCostume(changed.idNumber, true);
    // Stored between taking off and putting on, so that the old level's buffs are removed and the
    // new level's are added.
    costumeInventoryData[changed.idNumber] = changed;
    if (wasWorn) {
        EquipCostume(changed.idNumber);
    }
    costumeLevelChangeCallback(changed);
    SaveCostumeData();
}

// These tops come from GameConfig, unlike TopLevelOf, which counts the rows of the upgrade table.
// Grades other than these two never count as being at the top.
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

// Gives the first match in the inventory's order when several share the row, and -1 when none is
// owned.
int UserCostumeData::FindCostume(int costumeIndex) const
{
    for (const auto& [id, costume] : costumeInventoryData) {
        if (costume.costumeIndex == costumeIndex) {
            return id;
        }
    }
    return -1;
}

// Looks only at costumes owned now, unlike the history: levels 2 and 4 of the same row give 4, and
// none gives 0.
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
