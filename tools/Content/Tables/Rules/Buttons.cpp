#include "Content/Tables/Rules/Rules.h"

namespace fizz::content {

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
        check.OptionalKey<StageMissionTable>(row, row.MissionIndex);
        check.OptionalText(row, row.ToastStringIndex);
    }

    const auto upgradeRows = table.Group(int(ButtonType::StageManagementUpgrade));
    check.Whole<ShowButtonTable>(table.Count() == 0 || !upgradeRows.empty(),
                                 "button 102 must have rows, or it never shows");
    for (const auto& row : upgradeRows) {
        check.That(row, row.ButtonShowState != ShowButtonState::Locked, "button 102 is only ever hidden or shown");
    }
}

} // namespace fizz::content
