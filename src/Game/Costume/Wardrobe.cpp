/*
 * Looks up, filters and sorts the owned costumes by joining the record's entries, found by id,
 * with the table rows, found by costume index. Costumes are handed out as copies, so one can fall
 * behind the record; IsUnchanged tells whether it has.
 */
#include "Game/Costume/Wardrobe.h"

#include "Game/Core/GameConfig.h"
#include "Game/Core/GameUtil.h"
#include "Game/Table/UpgradeTables.h"
#include "Game/UserData/UserData.h"

namespace fizz::Wardrobe {
namespace {

// Arrays compare element by element, so earlier keys win, and a minus sign turns a key to
// descending. By GradeDes, grade 2 at level 5 gives {-2, -5, index} and comes before level 3 with
// {-2, -3, index}. The date orders set one key and leave the others at 0.
std::array<int, 3> SortKeys(const CostumeUserData& costume, CostumeSortType order)
{
    const int grade = int(RowOf(costume.costumeIndex).Grade);
    const int level = costume.costumeLevel;
    switch (order) {
    case CostumeSortType::GradeDes:
        return {-grade, -level, costume.costumeIndex};
    case CostumeSortType::GradeAsc:
        return {grade, level, costume.costumeIndex};
    case CostumeSortType::LevelDes:
        return {-level, -grade, costume.costumeIndex};
    case CostumeSortType::LevelAsc:
        return {level, grade, costume.costumeIndex};
    case CostumeSortType::DateDes:
        return {-costume.idNumber};
    default:
        return {costume.idNumber};
    }
}

} // namespace

UserCostumeData& Record()
{
    return UserData::Instance().userCostumeData;
}

const CostumeTableData& RowOf(int costumeIndex)
{
    return GetTable<CostumeTable>().GetData(costumeIndex);
}

std::optional<CostumeUserData> FindOwned(int idNumber)
{
    const auto& owned = Record().costumeInventoryData;
    const auto found = owned.find(idNumber);
    return found == owned.end() ? std::nullopt : std::optional(found->second);
}

std::optional<CostumeUserData> WornIn(CostumeType slot)
{
    // An id that is not in the inventory gives nullopt, which is how an empty slot reads.
    return FindOwned(Record().equipedCostumeData[slot]);
}

bool IsUnchanged(const CostumeUserData& costume)
{
    // An empty optional never equals a costume, so one that has left the record counts as changed.
    return FindOwned(costume.idNumber) == costume;
}

std::vector<CostumeUserData> Sorted(CostumeType slot, CostumeSortType order)
{
    std::vector<CostumeUserData> costumes;
    for (const auto& [id, costume] : Record().costumeInventoryData) {
        const CostumeTableData& row = RowOf(costume.costumeIndex);
        // None gives an empty list, and materials are left out.
        if (slot != CostumeType::None && row.Type == slot && row.Category != int(CostumeCategoryType::Material)) {
            costumes.push_back(costume);
        }
    }
    std::ranges::sort(costumes, {}, [order](const CostumeUserData& costume) {
        // False sorts before true, hence the negation to put the worn costume first. The sort is
        // not stable, so the closing id is what fixes the order of ties.
        return std::tuple(!Record().IsWorn(costume.idNumber), SortKeys(costume, order), costume.idNumber);
    });
    return costumes;
}

bool CanCombine(const CostumeUserData& costume)
{
    switch (RowOf(costume.costumeIndex).Grade) {
    case GradeType::Common:
        return float(costume.costumeLevel) >= GameConfig::Const_Costume_Normal_MaxLv();
    case GradeType::Rare:
        return float(costume.costumeLevel) >= GameConfig::Const_Costume_Rare_MaxLv();
    default:
        return false;
    }
}

std::string BuffName(int buffIndex)
{
    return GameUtil::GetDes(GetTable<BuffTable>().GetData(buffIndex).Name);
}

std::string BuffValueText(int buffIndex, int value)
{
    return GetTable<BuffTable>().GetData(buffIndex).GetBuffValueString(value);
}

} // namespace fizz::Wardrobe
