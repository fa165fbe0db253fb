/*
 * Ties a widget to one mission at a time: Follow moves its handlers from the old mission to the
 * new, after which count changes, completion and a new language redraw it, and the onGetReward
 * event calls OnGetReward.
 */
#include "Game/Mission/Screens/MissionView.h"

#include "Game/Mission/MissionManager.h"
#include "Game/UserData/UserData.h"

namespace fizz {

void MissionView::Follow(MissionPtr mission)
{
    UserSettingData& settings = UserData::Instance().userSettingData;
    // Handlers come off before `_mission` is replaced, as the old mission cannot be reached
    // through it afterwards.
    if (_mission) {
        _mission->onChangeCount.Disconnect(this);
        _mission->onGetReward.Disconnect(this);
        _mission->onCompleteMission.Disconnect(this);
        settings.RemoveChangeLanguageEvent(this, &MissionView::Refresh);
    }
    _mission = std::move(mission);
    if (_mission) {
        _mission->onChangeCount.Connect(this, &MissionView::Refresh);
        _mission->onGetReward.Connect(this, &MissionView::OnGetReward);
        _mission->onCompleteMission.Connect(this, &MissionView::Refresh);
        settings.AddChangeLanguageEvent(this, &MissionView::Refresh, true);
    }
}

void MissionView::Refresh()
{
    if (_mission) {
        Redraw();
    }
}

void MissionView::Claim(const Node& origin, int index) const
{
    if (_mission) {
        MissionManager::Instance()->GetMissionReward(_mission, origin, index);
    }
}

} // namespace fizz
