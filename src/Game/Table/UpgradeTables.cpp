/*
 * Writes buff amounts as text and builds the lookups of the upgrade tables from their rows. Each
 * Load starts with the base class's Load and clears its own lookups, so that it can run again
 * without doubling entries.
 */
#include "Game/Table/UpgradeTables.h"

namespace fizz {

std::string BuffTableData::GetBuffedString(int value) const
{
    switch (ValueType) {
    case BuffValueType::Plain:
        // A negative amount also reads "0": 3 gives "+3", -2 gives "0".
        return value > 0 ? fmt::format("+{}", value) : "0";
    case BuffValueType::Increase:
        return fmt::format("+{}%", value);
    case BuffValueType::Decrease:
        return fmt::format("-{}%", value);
    default:
        return "";
    }
}

std::string BuffTableData::GetBuffValueString(int value) const
{
    const bool isPercentage = ValueType == BuffValueType::Increase || ValueType == BuffValueType::Decrease;
    return isPercentage && value <= 0 ? "0%" : GetBuffedString(value);
}

void UpgradeStageTable::Load()
{
    BuffLevelTable::Load();
    _pageBuffs.Clear();
    for (const Row& row : DataList()) {
        // A buff comes up again with each of its levels, but the page lists it once.
        _pageBuffs.AddOnce(row.UpgradeStageType, row.ValueId2);
    }
}

void UpgradeStageHireTable::Load()
{
    Table::Load();
    _levels.clear();
    _staff.Clear();
    for (const Row& row : DataList()) {
        std::vector<Row>& levels = _levels[{row.Stage, row.StaffValue}];
        if (std::ranges::count(levels, row.Level, &Row::Level) == 0) {
            levels.push_back(row);
        }
        _staff.AddOnce(row.Stage, row.StaffValue);
    }
}

std::span<const UpgradeStageHireTableData> UpgradeStageHireTable::GetLevelList(int stage, int staffValue) const
{
    const auto found = _levels.find({stage, staffValue});
    // The span points into _levels and holds until the next Load; an unknown pair gives an empty
    // one.
    return found != _levels.end() ? found->second : std::span<const Row>();
}

const UpgradeStageHireTableData& UpgradeStageHireTable::GetData(int stage, int staffValue, int level) const
{
    return FindRow(GetLevelList(stage, staffValue), &Row::Level, level);
}

int ManagerUpgradeTable::GetTopBuffValue(int buffIndex) const
{
    // The highest value need not stand in the last row: 10, 30, 20 gives 30.
    int top = 0;
    for (const Row& level : GetBuffLevelList(buffIndex)) {
        top = std::max(top, level.BuffValue);
    }
    return top;
}

} // namespace fizz
