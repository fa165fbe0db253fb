/*
 * Fills the daily popup from the mission manager, at setup and again when onInitPeriodicMission
 * fires.
 */
#include "Game/Mission/Screens/PopupPeriodicMissionList.h"

#include "Game/Mission/MissionManager.h"
#include "Game/Mission/Screens/MissionBars.h"

namespace fizz {

void PopupPeriodicMissionList::InitPopupPeriodicMissionList()
{
    MissionManager& missions = *MissionManager::Instance();
    missions.onInitPeriodicMission.ConnectOnce(this, &PopupPeriodicMissionList::OnInitPeriodicMission);
    OnInitPeriodicMission();
}

void PopupPeriodicMissionList::ShowPopup()
{
    // The check comes first, so that any rebuild it sets off starts before the popup opens.
    MissionManager::Instance()->CheckPeriodicMission();
    PopupBase::ShowPopup();
    // Show sorted the rows when they were built; their states may have changed since.
    rows.Sort();
}

void PopupPeriodicMissionList::OnInitPeriodicMission()
{
    const MissionManager& missions = *MissionManager::Instance();
    weeklyProgressMissionElement->InitPeriodicMissionElement(missions.WeeklyProgressMission());
    dailyProgressMissionElement->InitPeriodicMissionElement(missions.DailyProgressMission());
    rows.Show(missions.DailyMissionGroup().MissionList(), {this, &PopupBase::ClosePopup});
}

} // namespace fizz
