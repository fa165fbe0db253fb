#pragma once

#include "Game/Mission/Screens/MissionRows.h"
#include "Game/UI/Popup/PopupBase.h"

namespace fizz {

class StageTopMissionElement;

// The stage's rating, its top mission and the missions of the current set. It follows them while it is closed too, for
// the sake of the rows' red dots.
class PopupStageMissionList : public PopupBase {
public:
    Ref<Label> starRatingText;
    Ref<StageTopMissionElement> stageTopMissionElement;
    MissionRowList rows;

    // As a stage is built, and before the next one loads.
    void InitStageMissionList();
    void ResetData();

    void ShowPopup() override;

private:
    void ShowRating();
    void ShowCurrentSet();

    MissionPtr _starBar;
};

} // namespace fizz
