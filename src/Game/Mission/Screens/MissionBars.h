#pragma once

#include "Game/Mission/Screens/MissionRewardButton.h"
#include "Game/UI/Common/PooledList.h"

// The bars above the two mission lists. Each is hidden while it has no mission.
namespace fizz {

class CommonButton;

// The top mission's current step: how many missions of the set are claimed, and the reward for all five.
class StageTopMissionElement final : public MissionView {
public:
    Ref<Label> titleText;
    Ref<Image> sliderFill;
    Ref<Label> sliderText;
    Ref<MissionRewardButton> stepReward;
    Ref<CommonButton> rewardButton;

    void InitStageTopMissionElement(MissionPtr mission);

private:
    void Awake() override;
    void Redraw() override;
};

// The daily or the weekly points. Its button claims every point that has been reached.
class PeriodicMissionElement final : public MissionView {
public:
    Ref<Label> countText;
    Ref<Image> sliderFill;
    PooledList<PeriodicMissionRewardButton> rewardButtonList;
    Ref<CommonButton> rewardButton;

    void InitPeriodicMissionElement(MissionPtr mission);

    bool IsGetReward() const;
    void GetReward() const;

private:
    void Awake() override;
    void Redraw() override;
};

} // namespace fizz
