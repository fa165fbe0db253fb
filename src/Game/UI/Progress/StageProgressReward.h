#pragma once

#include "Engine/Render/Sprite.h"
#include "Engine/Widgets/Button.h"
#include "Game/Table/StageTables.h"

namespace fizz {

class Image;
class RewardHint;

// A point of the stage's progress bar. It pays once, when the gauge has reached it.
class StageProgressReward : public Widget {
public:
    Ref<Button> button;
    Ref<Image> buttonIcon;
    Ref<Node> selectImage; // Shown once it is claimed.
    Ref<RewardHint> rewardBubble;
    Ref<Node> rewardEffect;
    Sprite onIcon;
    Sprite offIcon;

    Callback<> rewardCallBack;
    int rewardOrder = 0; // From 1.

    void SetRewardData(const StageRewardTableData& row);
    void SetCondition(float currentProgressValue);
    // Reads from the record whether it is claimed. The callback runs after every press.
    void SetRewardCondition(Callback<> updatecb);

    bool CanReward() const { return _canReward; }
    bool IsRewarded() const { return _isRewarded; }
    bool IsClaimable() const { return _canReward && !_isRewarded; }

    void OnClickButton();
    void OnOffRewardEffect(bool isOn) { rewardEffect->SetActive(isOn); }

private:
    void SetReceivedFacilityReward();
    void ShowState();

    StageRewardTableData _row;
    Callback<> _updateCallBack;
    bool _canReward = false;
    bool _isRewarded = false;
};

} // namespace fizz
