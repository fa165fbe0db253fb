#pragma once

#include "Engine/Widgets/Button.h"
#include "Game/Table/Enums/Mission.h"

namespace fizz {

class Image;
class RewardHint;

// One star of the rating, which stands for a point of the stage's star bar. The HUD only fills its stars; a screen that
// lets them be claimed enables their buttons and calls SetCondition.
class StarProgressBar : public Component {
public:
    Ref<Image> fill;
    Ref<Button> button;
    Ref<RewardHint> rewardBubble;
    Ref<Node> rewardEffect;

    void InitStarProgressBar(int index, bool isButtonEnable);
    void SetProgressValue(float value);

    // The state that follows from the fill and the record.
    void SetCondition();
    void SetState(RewardButtonState state);
    bool IsReward() const { return _state == RewardButtonState::Reward; }
    bool IsComplete() const { return _state == RewardButtonState::Complete; }

    void GetReward();

private:
    void SetRewardData();
    void SetButtonSetting();
    void PlayFill();
    void OnClick();

    int _stageTopMissionIndex = 0;
    RewardButtonState _state = RewardButtonState::Progress;
};

} // namespace fizz
