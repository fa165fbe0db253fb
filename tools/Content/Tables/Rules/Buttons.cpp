/*
 * Checks when the buttons of the screen appear. The rows of one button form a timeline over
 * missions, which must start at mission 0, rise, and end in the shown state. A second pass finds
 * the first mission that needs each button and requires the button's last row to come no later
 * than the start of that mission's set. That comparison relies on the timeline rules, since only
 * they make the last row the moment from which the button stays shown.
 */
#include "Content/Tables/Rules/Rules.h"
#include "Game/Table/MissionConditions.h"
#include "Game/Table/Opening.h"

namespace fizz::content {
namespace {

// The button behind which a mission is done; None when it is done on the floor.
ButtonType ButtonFor(const MissionTableData& mission)
{
    using enum MissionCategoryType;
    switch (GetMissionCategoryType(mission.ConditionType)) {
    case UPGRADE_STAGE_MANAGEMENT:
    case UPGRADE_COMPLETE:
    case UNIT_UPGRADE:
    case FACILITIES_UPGRADE:
        return ButtonType::StageManagementUpgrade;
    case GACHA_TRY:
    case MANAGER_UPGRADE:
        return ButtonType::Shop;
    case COSTUME_UPGRADE:
    case COSTUME_COMBINE:
        return ButtonType::Costume;
    default:
        return ButtonType::None;
    }
}

// Compares the button's last row with the first mission of the set. If the set starts at mission
// 16, a last row at 16 passes and one at 17 is reported. A button without rows is not checked
// here.
void CheckIsShownBy(Checker& check, ButtonType button, int set)
{
    const auto rows = check.Get<ShowButtonTable>().Group(int(button));
    const int firstMission = RowAt(check.Get<StageMissionTable>().Group(set), 0).Index;
    if (!rows.empty()) {
        check.That(rows.back(), rows.back().MissionIndex <= firstMission,
                   "the button must show by mission {}, whose set needs it", firstMission);
    }
}

void CheckNeededButtons(Checker& check)
{
    // None is put in beforehand, so missions done on the floor are skipped.
    std::set<ButtonType> needed{ButtonType::None};
    for (const auto& mission : check.Rows<StageMissionTable>()) {
        // The insertion succeeds only for the first mission that needs a button, so each button is
        // compared with the earliest such row. This relies on the missions standing in rising
        // order, which CheckMissions checks.
        if (needed.insert(ButtonFor(mission)).second) {
            CheckIsShownBy(check, ButtonFor(mission), mission.MissionCategory);
        }
    }
    // It is the way to the second stage.
    const auto sets = check.Get<StageTopMissionTable>().Group(opening::Stage);
    // The last set of the opening stage is the deadline, because the next stage is wanted after
    // it.
    CheckIsShownBy(check, ButtonType::StageList, RowAt(sets, std::ssize(sets) - 1).Index);
}

} // namespace

void CheckButtons(Checker& check)
{
    const ShowButtonTable& table = check.Get<ShowButtonTable>();
    for (const int button : table.GroupKeys()) {
        const auto rows = table.Group(button);
        check.That(rows.front(), IsDefined(ButtonType(button)), "_ButtonID must be a ButtonType");
        check.That(rows.front(), rows.front().MissionIndex == 0, "a button's rows must start at mission 0");
        check.Rising(rows, &ShowButtonTableData::MissionIndex, "_MissionIndex");
        check.That(rows.back(), rows.back().ButtonShowState == ShowButtonState::Shown,
                   "a button's rows must end in state 0");
    }
    for (const auto& row : table.DataList()) {
        // Mission 0 is the start of the timeline and no real mission, so it needs no row.
        check.OptionalKey<StageMissionTable>(row, row.MissionIndex);
        check.OptionalText(row, row.ToastStringIndex);
    }

    const auto upgradeRows = table.Group(int(ButtonType::StageManagementUpgrade));
    check.Whole<ShowButtonTable>(!upgradeRows.empty(), "button 102 must have rows, or it never shows");
    for (const auto& row : upgradeRows) {
        check.That(row, row.ButtonShowState != ShowButtonState::Locked, "button 102 is only ever hidden or shown");
    }
    CheckNeededButtons(check);
}

} // namespace fizz::content
