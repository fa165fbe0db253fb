#pragma once

#include "Game/Table/Enums/Costume.h"
#include "Game/Table/Table.h"

// Costumes: their buffs, looks, levels, combinations and sets.
namespace fizz {

struct CostumeTableData {
    struct BuffValues {
        int main = 0;
        int rare = 0;
        int unique = 0;

        bool operator==(const BuffValues&) const = default;
    };

    static constexpr std::pair<std::string_view, std::string_view> OddColumnName{"Category", "_category"};

    int Index = 0;
    CostumeType Type{};
    int UpgradeType = 0;        // Above 0, it can gain levels.
    int UpgradeConsumeType = 0; // Above 0, it can be given up to enhance another.
    int Name = 0;               // A text id.
    GradeType Grade{};
    int MainBuff = 0;
    int InitValue = 0;
    int AddValue = 0; // Added at every level.
    int RareBuff = 0;
    int RareInitValue = 0;
    int RareAddValue = 0; // Added at every third level.
    int UniqueBuff = 0;
    int UniqueInitValue = 0;
    int UniqueAddValue = 0; // Added at every third level.
    std::string Icon;       // In the costume-parts atlas.
    int Category = 0;       // A CostumeCategoryType.

    // Without a second value there is no third.
    BuffValues GetBuffValuesByLevel(int level) const;
};

class CostumeTable : public Table<CostumeTableData> {
public:
    bool IsCostume(int id) const { return Contains(id); }

    // The id of the last material costume of a slot and grade, or 0.
    int GetMaterialIndex(CostumeType type, GradeType grade) const;
};

// One sprite of a costume, named "<Index>_<Order>" in the costume-parts atlas.
struct CostumePartTableData {
    int Index = 0; // The costume.
    int Order = 0;
    PartType Part{};
    std::string Color; // Hexadecimal without "#", or "Stage" for the stage's colour.

    KeyPair GetKey() const { return {Index, Order}; }
};

class CostumePartTable : public GroupedTable<CostumePartTableData, &CostumePartTableData::Index, KeyPair> {
public:
    std::span<const Row> GetCostumePartData(int index) const { return Group(index); }
};

// A level of the costumes of one grade.
struct CostumeUpgradeTableData {
    int Index = 0;
    std::string Grade; // "Normal", "Rare" or "Unique": this table's words for the grades.
    int Level = 0;
    int CostCard = 0; // The cards that lead from the level of its position, counted from 0, to the next.
    int MainType = 0;
    int SubType = 0;
    int ResetCost = 0; // The gems that resetting that next level costs.

    // None for any other word.
    GradeType GetGrade() const;
};

class CostumeUpgradeTable : public GroupedTable<CostumeUpgradeTableData, &CostumeUpgradeTableData::GetGrade> {
public:
    // A grade's highest level is the length of its list.
    std::span<const Row> CachedCostumeUpgradeData(GradeType grade) const { return Group(grade); }
    int TopLevel(GradeType grade) const { return int(Group(grade).size()); }

    // The gems that a reset costs. Nothing when the level has no row, and then the reset is refused.
    std::optional<int> GetResetCost(GradeType grade, int costumeLevel) const;

    // The cards that a costume is worth: one for itself, and all that went into its levels.
    static int GetTotalCardQuantity(int costumeIndex, int costumeLevel);
};

// A pool that the result of a combination is drawn from.
struct CostumeCombineTableData {
    int Index = 0;
    GradeType Grade{}; // Of the result.
    CostumeType Type{};
    int GachaId = 0;
};

class CostumeCombineTable : public Table<CostumeCombineTableData> {};

// A step of a set of the look book. The rows of a set stand together.
struct CostumeBookTableData {
    int Index = 0;
    int Group = 0;     // Its class.
    int Sub_Group = 0; // Its set.
    int Name = 0;      // A text id.
    int Item1 = 0;
    int Item2 = 0;
    int Item3 = 0;
    int Item4 = 0;
    int Item5 = 0;
    int ItemLv = 0; // The level that every member must once have reached.
    std::string RewardType;
    int RewardId = 0; // A buff id.
    int RewardValue = 0;

    // The costumes of the places that are not empty.
    std::vector<int> GetMembers() const;
};

class CostumeBookTable : public Table<CostumeBookTableData> {};

// A class of the look book: a group of sets.
struct CostumeBookClassTableData {
    int Index = 0; // Also the text id of its title.
    std::string Name;
    std::string Icon; // In the in-game UI atlas.
    int RewardId = 0; // An item id; 0 for none.
    int RewardValue = 0;
};

class CostumeBookClassTable : public Table<CostumeBookClassTableData> {};

} // namespace fizz
