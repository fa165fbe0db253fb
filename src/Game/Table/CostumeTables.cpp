/*
 * Works out buff values by level, and what levels cost in cards and gems. Upgrade rows are grouped
 * by the grade that GetGrade reads from their word, so a costume's GradeType finds its levels; a
 * row's position there, not its Level, decides which level it prices.
 */
#include "Game/Table/CostumeTables.h"

namespace fizz {

CostumeTableData::BuffValues CostumeTableData::GetBuffValuesByLevel(int level) const
{
    level = std::max(level, 1);
    // The 64-bit count widens the product, so a huge level stops at the int limits instead of
    // overflowing.
    const auto grown = [](int start, int step, int64_t count) {
        return int(std::clamp<int64_t>(start + step * count, INT32_MIN, INT32_MAX));
    };
    // From 10 with a step of 2, level 7 gives a main value of 10 + 2 * 6 = 22, but a rare one of
    // 10 + 2 * (7 / 3) = 14.
    BuffValues values{.main = grown(InitValue, AddValue, level - 1)};
    if (RareInitValue > 0) {
        values.rare = grown(RareInitValue, RareAddValue, level / 3);
        values.unique = UniqueInitValue > 0 ? grown(UniqueInitValue, UniqueAddValue, level / 3) : 0;
    }
    return values;
}

int CostumeTable::GetMaterialIndex(CostumeType type, GradeType grade) const
{
    int index = 0;
    for (const Row& row : DataList()) {
        if (row.Type == type && row.Grade == grade && row.Category == int(CostumeCategoryType::Material)) {
            index = row.Index;
        }
    }
    return index;
}

GradeType CostumeUpgradeTableData::GetGrade() const
{
    if (Grade == "Normal") {
        return GradeType::Common;
    }
    if (Grade == "Rare") {
        return GradeType::Rare;
    }
    return Grade == "Unique" ? GradeType::Epic : GradeType::None;
}

std::optional<int> CostumeUpgradeTable::GetResetCost(GradeType grade, int costumeLevel) const
{
    if (costumeLevel < 1 || costumeLevel > GroupSize(grade)) {
        return std::nullopt;
    }
    return RowAt(Group(grade), costumeLevel - 1).ResetCost;
}

int CostumeUpgradeTable::GetTotalCardQuantity(int costumeIndex, int costumeLevel)
{
    const GradeType grade = GetTable<CostumeTable>().GetData(costumeIndex).Grade;
    const std::span<const Row> levels = GetTable<CostumeUpgradeTable>().Group(grade);
    int cards = 1;
    // The clamp keeps first() within the list. With costs 2, 3 and 5, level 2 gives 1 + 2 + 3 = 6.
    for (const Row& level : levels.first(size_t(std::clamp(costumeLevel, 0, int(levels.size()))))) {
        cards += level.CostCard;
    }
    return cards;
}

std::vector<int> CostumeBookTableData::GetMembers() const
{
    std::vector<int> members{Item1, Item2, Item3, Item4, Item5};
    std::erase_if(members, [](int id) { return id <= 0; });
    return members;
}

} // namespace fizz
