#pragma once

#include "Game/Mission/Screens/MissionRows.h"
#include "Game/UI/Popup/PopupBase.h"

namespace fizz {

class PeriodicMissionElement;

// The daily missions, under the weekly and the daily bar that they fill. It is rebuilt for every new day and week.
class PopupPeriodicMissionList : public PopupBase {
public:
    Ref<PeriodicMissionElement> weeklyProgressMissionElement;
    Ref<PeriodicMissionElement> dailyProgressMissionElement;
    MissionRowList rows;

    // As a stage is built, and before the next one loads.
    void InitPopupPeriodicMissionList();
    void ResetDailyMissionElement() { rows.Reset(); }

    void ShowPopup() override;

private:
    void OnInitPeriodicMission();
};

} // namespace fizz
