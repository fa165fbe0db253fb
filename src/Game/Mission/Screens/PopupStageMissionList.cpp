/*
 * Connects the stage's rating, top mission and current set to the missions' events in
 * InitStageMissionList, and takes all of that back in ResetData.
 */
#include "Game/Mission/Screens/PopupStageMissionList.h"

#include "Engine/Widgets/Label.h"
#include "Game/Mission/MissionManager.h"
#include "Game/Mission/Screens/MissionBars.h"
#include "Game/Mission/StarRating.h"

namespace fizz {

void PopupStageMissionList::InitStageMissionList()
{
    // Clearing first means a repeated init does not connect the events twice.
    ResetData();
    MissionManager& missions = *MissionManager::Instance();
    _starBar = missions.StageProgressMission();
    if (_starBar) {
        _starBar->onChangeCount.Connect(this, &PopupStageMissionList::ShowRating);
        ShowRating();
    }
    stageTopMissionElement->InitStageTopMissionElement(missions.StageTopMission());
    missions.onUpdateStageMissionList.Connect(this, &PopupStageMissionList::ShowCurrentSet);
    ShowCurrentSet();
}

void PopupStageMissionList::ResetData()
{
    rows.Reset();
    stageTopMissionElement->InitStageTopMissionElement(nullptr);
    // The exchange empties `_starBar` and keeps the old mission just long enough to disconnect
    // from it.
    if (const MissionPtr starBar = std::exchange(_starBar, nullptr)) {
        starBar->onChangeCount.Disconnect(this);
    }
    MissionManager::Instance()->onUpdateStageMissionList.Disconnect(this);
}

void PopupStageMissionList::ShowPopup()
{
    PopupBase::ShowPopup();
    rows.Sort();
}

void PopupStageMissionList::ShowRating()
{
    // Runs only while `_starBar` is set, so it needs no null check.
    starRatingText->SetText(RatingCount(MaxStarRating, _starBar->GetTargetCount(), _starBar->Count()));
}

void PopupStageMissionList::ShowCurrentSet()
{
    rows.Show(MissionManager::Instance()->CurrentStageMissionList(), {this, &PopupBase::ClosePopup});
}

} // namespace fizz
