/*
 * Feeds the shared upgrade pages with only those workers that the hire table names for the stage
 * and the stage has a role for.
 */
#include "Game/Upgrade/Older/PopupStageUpgrade.h"

#include "Game/Table/UpgradeTables.h"
#include "Game/UserData/UserData.h"

namespace fizz {

void PopupStageUpgrade::InitLists()
{
    _roster.InitStaffData(
        GetTable<UpgradeStageHireTable>().GetStaffList(UserData::Instance().userStageData.stageIndex));
}

void PopupStageUpgrade::SetStaffData()
{
    UpgradePages::SetStaffData();
    // The list can be empty even when the table names candidates.
    upgradeEmptyText->SetActive(_roster.staffs.empty());
}

// The player is held here until a tab is pressed.
void PopupStageUpgrade::OnMartUnlocked()
{
    martUnlockEffect->SetActive(true);
    martReddot->SetActive(true);
    tutorialBlockObject->SetActive(true);
    blockClose = true;
}

} // namespace fizz
