#pragma once

#include "Engine/Base/Signal.h"
#include "Game/Table/Enums.h"
#include "Game/UserData/RecordTypes.h"

namespace fizz {

// One costume that the player owns.
struct CostumeUserData {
    int idNumber = 0;     // Unique in the record, from 1.
    int costumeIndex = 0; // Its row in the costume table.
    int costumeLevel = 0;
    int costumeExp = 0;

    bool operator==(const CostumeUserData&) const = default;

    static void Members(auto& self, auto&& member)
    {
        member("idNumber", self.idNumber);
        member("costumeIndex", self.costumeIndex);
        member("costumeLevel", self.costumeLevel);
        member("costumeExp", self.costumeExp);
    }
};

// The bird's costumes: those owned, those worn, and the highest level that each has reached. Read the fields freely;
// change them through the operations, which save. An id that is not owned is ignored everywhere.
class UserCostumeData {
public:
    IdMap<CostumeUserData> costumeInventoryData;                 // By id.
    IdMap<int> costumeHistoryLevelData;                          // By costume index.
    tsl::ordered_map<CostumeType, int> equipedCostumeData;       // The id worn in each slot, or 0.
    tsl::ordered_map<CostumeType, std::vector<int>> newCostumes; // The ids added in this run. Not saved.

    Signal<CostumeType, bool> costumeEquipCallback; // The slot, and whether something is worn there now.
    Signal<CostumeUserData> costumeAddCallback;
    Signal<int> costumeRemoveCallback;
    Signal<CostumeUserData> costumeLevelChangeCallback;

    // The callback is given the new id; for several, the last one, or -1 for none. A first vehicle is worn at once.
    void AddCostume(int costumeIndex, int level = 1, bool isSave = true, const Callback<int>& idCallback = {});
    void AddCostumes(const std::vector<int>& costumeIndexes, const Callback<int>& idCallback = {});
    // A costume that is worn is not taken out of its slot.
    void RemoveCostume(int idNumber, bool isSave = true);
    void RemoveCostumes(std::vector<int> idNumbers);

    // Wearing adds the costume's buffs and dresses the bird. With `isChange` another is about to be put on, so the
    // bird is not undressed and nothing is saved.
    void EquipCostume(int idNumber);
    void UnequipCostume(int idNumber, bool isChange = false);
    void EquipVehicleCostume(int vehicleCostumeIndex);
    bool IsWorn(int idNumber) const;

    // `gapExp` is the experience left over at the new level.
    void CostumeLevelUp(CostumeUserData costume, int upgradeLevels, int gapExp);
    void CostumeReset(CostumeUserData costume);
    bool IsCostumeMaxLevel(int idNumber) const;

    // The id of the first owned costume of that index, or -1.
    int FindCostume(int costumeIndex) const;
    // The highest level that a costume index has ever reached, and the highest among those owned now.
    int GetCostumeHistoryLevel(int costumeIndex) const { return ValueOr(costumeHistoryLevelData, costumeIndex); }
    int GetCostumeLevel(int costumeIndex) const;

    // What wearing a costume gives: each buff type with its value at the costume's level.
    static std::vector<std::pair<int, int>> BuffsOf(const CostumeUserData& costume);
    // The highest level of a costume's grade; none for a costume or grade that the tables lack.
    static int TopLevelOf(int costumeIndex);

    void SaveCostumeData();
    void LoadCostumeData();
    // Adds the slots that are missing, and makes sure that the next id is an unused one.
    void InitCostumeData();
    // Fills an empty history from the costumes owned.
    void SaveCostumeHistory();

private:
    friend class UserData;

    SavedFields Fields();
    void Numbers(NumberWalk& walk, const UserCostumeData& copy);
    // An entry's own number is its key, which is what taking it out removes. One that holds another number takes the
    // good copy's entry of that key when that holds its own; else the walk gives it its key. One whose row names no
    // costume takes the row of the copy's entry when that names one. A costume that a slot wears is never spent, so
    // one that the record lacks takes the copy's entry of that number when it is of that slot.
    void MendEntriesFromGoodCopy(const UserCostumeData& copy);
    bool IsWearable(int idNumber, CostumeType slot) const; // Owned, and of that slot.
    void RaiseHistory(const CostumeUserData& costume);
    void ChangeLevel(const CostumeUserData& changed);

    int _currentIDNumber = 1;
};

} // namespace fizz
