#pragma once

#include "Game/Mission/Screens/MissionRewardButton.h"
#include "Game/UI/Common/PooledList.h"
#include "Game/UI/Popup/PopupBase.h"

namespace fizz {

class CommonButton;
class StageProgressUI;

// A mission of the older list, with its rewards along its bar. Of a chain of steps only the current one shows.
class MissionElement final : public MissionView {
public:
    Ref<Label> titleText;
    Ref<Image> sliderFill;
    Ref<Label> sliderText;
    Ref<CommonButton> rewardButton;
    PooledList<MissionRewardButton> rewardButtonList;

    void InitMissionElement(MissionPtr mission);
    void DisableMissionElement();

    // Claims every reward that is within reach now.
    void GetReward();

private:
    void Redraw() override;
    void OnGetReward() override { Refresh(); }
    std::vector<Ref<MissionRewardButton>> Claimable() const;
};

// The older list of the stage's missions, under stars that can be claimed. It is switched off: ShowPopup does nothing.
class PopupStageState final : public PopupBase {
public:
    Ref<StageProgressUI> progeress;
    PooledList<MissionElement> missionElementList;
    Ref<CommonButton> allRewardButton;
    Ref<CommonButton> nextStageButton;

    void InitPopupStageState();
    void ShowPopup() override {}

private:
    void SetButtonSettings();
    bool IsAllComplete() const;
    void ClaimAll();
    void OnMoveNextStage();

    std::vector<MissionPtr> _missionList;
};

} // namespace fizz
