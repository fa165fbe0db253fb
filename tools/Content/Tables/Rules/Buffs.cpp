/*
 * Checks the buff definitions and the upgrade rows that sell buffs, then works out how far three
 * percentage buffs can add up. The sums take the best costume of each slot, the last manager level
 * and the rewards of several other tables, and then add the upgrades of one stage at a time. A
 * total of 100 or more is reported, since such a percentage would take away the whole price or
 * time. Broken rows are reported without stopping, so the later sums also run over rows that an
 * earlier check rejected.
 */
#include "Content/Tables/Rules/Rules.h"
#include "Engine/Base/Parse.h"
#include "Game/Table/Enums/Goods.h"

namespace fizz::content {
namespace {

using enum BuffType;

// Every row that sells a buff shows what it gives, in the way of the buff's value type.
void CheckIsSold(Checker& check, const auto& row, int buff)
{
    check.Key<BuffTable>(row, buff);
    const int valueType = check.Get<BuffTable>().GetData(buff).ValueType;
    check.That(row, IsOneOf(valueType, BuffValueType::Plain, BuffValueType::Increase, BuffValueType::Decrease),
               "the buff {} has no value type, so no screen could write what it gives", BuffType(buff));
    check.That(row,
               !IsOneOf(BuffType(buff), MachineStamina, ADBoosterDuration, AddEmployeeTime, AddFarmEmployeeTime,
                        AddChefEmployeeTime),
               "the buff {} does nothing, and must not be sold", BuffType(buff));
}

// Ties the enum and the table together in both directions: each BuffType except None needs a row,
// and each row must be a BuffType. A new enum value therefore needs a row in the same change.
void CheckDefinitions(Checker& check)
{
    for (const BuffType buff : EnumValues<BuffType>()) {
        check.Whole<BuffTable>(buff == None || check.Get<BuffTable>().Contains(int(buff)),
                               "the buff {} must have a row", buff);
    }
    for (const auto& buff : check.Rows<BuffTable>()) {
        check.That(buff, IsDefined(BuffType(buff.Index)), "_Index must be a BuffType");
        check.Text(buff, buff.Index);
        // A name equal to the index was looked up one line above; passing 0 keeps the same missing
        // text from being reported twice.
        check.OptionalText(buff, buff.Name == buff.Index ? 0 : buff.Name);
        // Des holds a text id as a string. Empty becomes 0 and is skipped, "1234" becomes 1234,
        // and something that is not a number becomes -1, which is looked up like an id and so gets
        // reported when no such text exists.
        check.OptionalText(buff, buff.Des.empty() ? 0 : ParseInt(buff.Des).value_or(-1));
        check.Sprite(buff, "UIIcon", buff.Icon);
        check.That(buff,
                   !IsOneOf(BuffType(buff.Index), ProductPrice, IncreaseSalesRevenue) ||
                       buff.ValueType == BuffValueType::Decrease,
                   "a multiplier must have value type 2");
    }
}

// What TargetIndex means depends on the buff: a product of the same stage, a key of NPCTable, or
// nothing, in which case it must be 0. A new buff that works on one target must be added to one of
// the two lists, or its rows are rejected for having a target.
void CheckManagementUpgrade(Checker& check, const StageManagementUpgradeTableData& upgrade)
{
    CheckIsSold(check, upgrade, upgrade.BuffIndex);
    const auto buff = BuffType(upgrade.BuffIndex);
    if (IsOneOf(buff, ProductPrice, IndividualAddFacilityStack, IndividualMachineSpeed, IndividualAddDisplayStack)) {
        check.That(upgrade, check.Get<ProductTable>().GetData(upgrade.TargetIndex).Stage == upgrade.StageIndex,
                   "_TargetIndex must be a product of its stage");
        check.Text(upgrade, upgrade.TargetIndex);
    } else if (IsOneOf(buff, IndividualStockerStack, IndividualStockerSpeed, IndividualChefStack,
                       IndividualChefSpeed)) {
        check.Key<NPCTable>(upgrade, upgrade.TargetIndex);
    } else {
        check.That(upgrade, upgrade.TargetIndex == 0, "the buff {} takes no target", buff);
    }
}

void CheckManagerUpgrades(Checker& check)
{
    for (const int buff : check.Get<ManagerUpgradeTable>().GroupKeys()) {
        const auto levels = check.Get<ManagerUpgradeTable>().Group(buff);
        // The buff is the key of the group, so checking it once on the first level covers them
        // all. The keys come from the table itself, so each group has a first row.
        CheckIsSold(check, levels[0], buff);
        check.That(levels[0], !check.Get<BuffTable>().GetData(buff).Des.empty(), "its buff must have a description");
        check.Counting(levels, &ManagerUpgradeTableData::Level, 1, "levels");
        // MostFromAnywhere relies on this: because each value includes the levels before it, the
        // last row alone is the most that managers give.
        check.Rising(levels, &ManagerUpgradeTableData::BuffValue, "_BuffValue, a running total,");
        for (const auto& level : levels) {
            check.Goods(level, level.BuyType);
        }
    }
}

// The most of a buff that the costumes worn at once can give.
int MostFromCostumes(const Checker& check, int buff)
{
    // One costume per slot counts, so the best of each slot is kept and the slots are added. With
    // head costumes giving 10 and 15 and a body costume giving 5, the result is 15 + 5 = 20.
    std::map<CostumeType, int> bestOfSlot;
    for (const auto& costume : check.Rows<CostumeTable>()) {
        // The number of levels in the costume's grade serves as its level, which gives the values
        // at the top level.
        const auto values = costume.GetBuffValuesByLevel(check.Get<CostumeUpgradeTable>().GroupSize(costume.Grade));
        // The same buff may stand in more than one of the three columns, and then its values add
        // up.
        const int value = (costume.MainBuff == buff ? values.main : 0) + (costume.RareBuff == buff ? values.rare : 0) +
                          (costume.UniqueBuff == buff ? values.unique : 0);
        bestOfSlot[costume.Type] = std::max(bestOfSlot[costume.Type], value);
    }
    int most = 0;
    for (const auto& [slot, value] : bestOfSlot) {
        most += value;
    }
    return most;
}

// The most of a buff from every source that is not bound to a stage.
int MostFromAnywhere(const Checker& check, int buff)
{
    // Adds the value column of the rows whose id column is the buff. Rows that grant something
    // else have another id and add 0.
    const auto sum = [buff](auto rows, auto idColumn, auto valueColumn) {
        int total = 0;
        for (const auto& row : rows) {
            total += row.*idColumn == buff ? row.*valueColumn : 0;
        }
        return total;
    };
    const auto managerLevels = check.Get<ManagerUpgradeTable>().Group(buff);
    // Manager values are running totals, so only the last row counts; the tables given to `sum`
    // hold separate rewards, so all their matching rows are added.
    return RowAt(managerLevels, std::ssize(managerLevels) - 1).BuffValue + MostFromCostumes(check, buff) +
           check.Get<UpgradeStageTable>().GetBuffValue(buff, INT32_MAX) +
           sum(check.Rows<CostumeBookTable>(), &CostumeBookTableData::RewardId, &CostumeBookTableData::RewardValue) +
           sum(check.Rows<PackageTable>(), &PackageTableData::ItemId, &PackageTableData::ItemValue) +
           sum(check.Rows<ADTable>(), &ADTableData::RewardId, &ADTableData::RewardValue1) +
           sum(check.Rows<RouletteTable>(), &RouletteTableData::ItemIndex, &RouletteTableData::ItemAmount);
}

// A percentage that is taken off a price or a time; `individual` is the buff that adds to it for one target.
void CheckStaysBelow100(Checker& check, BuffType buff, BuffType individual = None)
{
    const int anywhere = MostFromAnywhere(check, int(buff));
    // When the sources outside the stages already reach 100, one report on the table is enough;
    // going on would repeat it for the upgrades of each stage.
    if (!check.Whole<BuffTable>(anywhere < 100, "{} must stay below 100, and can reach {}", buff, anywhere)) {
        return;
    }
    for (const auto& upgrade : check.Rows<StageManagementUpgradeTable>()) {
        if (!IsOneOf(BuffType(upgrade.BuffIndex), buff, individual)) {
            continue;
        }
        // Starts from the stage-free total and adds the upgrades of this row's stage, the row
        // itself included. With 60 from anywhere, two general upgrades of 15 and an individual one
        // of 10 for target 7, the row for target 7 reaches 60 + 30 + 10 = 100 and fails, while the
        // general rows reach 90 and pass.
        int total = anywhere;
        for (const auto& other : check.Get<StageManagementUpgradeTable>().Group(upgrade.StageIndex)) {
            // A general upgrade counts for every target, an individual one only for the target of
            // the row being checked.
            const bool addsUp = BuffType(other.BuffIndex) == buff ||
                                (BuffType(other.BuffIndex) == individual && other.TargetIndex == upgrade.TargetIndex);
            total += addsUp ? other.BuffValue : 0;
        }
        check.That(upgrade, total < 100, "{} must stay below 100, and can reach {}", buff, total);
    }
}

} // namespace

void CheckBuffs(Checker& check)
{
    CheckDefinitions(check);
    CheckManagerUpgrades(check);
    for (const auto& upgrade : check.Rows<StageManagementUpgradeTable>()) {
        CheckManagementUpgrade(check, upgrade);
    }
    for (const auto& level : check.Rows<UpgradeTable>()) {
        CheckIsSold(check, level, level.BuffIndex);
        check.Goods(level, level.BuyType);
    }
    for (const auto& level : check.Rows<UpgradeStageTable>()) {
        CheckIsSold(check, level, level.ValueId2);
        check.Goods(level, level.BuyType);
    }
    CheckStaysBelow100(check, UpgradePriceSale);
    CheckStaysBelow100(check, VIPCustomerCooltime);
    // Machine speed alone has a second buff for a single target, so its limit is checked per
    // target and not just per stage.
    CheckStaysBelow100(check, MachineSpeed, IndividualMachineSpeed);
}

} // namespace fizz::content
