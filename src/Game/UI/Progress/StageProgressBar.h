#pragma once

#include "Engine/Base/Callback.h"
#include "Engine/Widgets/Rect.h"

namespace fizz {

class Image;
class StageProgressReward;

// A gauge with the stage's progress rewards along it.
class StageProgressBar : public Component {
public:
    Ref<Image> progressGuage;
    std::vector<Ref<StageProgressReward>> stageProgressRewards; // Anchored to the gauge's left end.
    Ref<Rect> barTransform;

    // Places a point for each reward; the first form waits for the layout. `rewardCallback` runs after every claim.
    Routine WaitInitProgress(Callback<> initCallback, Callback<> rewardCallback);
    void InitProgressRewards(const Callback<>& rewardCallback);

    // A full gauge tells `completecb` whether it has been seen below full.
    void SetGuageFill(float fillAmount, const Callback<bool>& completecb = {});
    void SetOnceComplete(bool onceComplete) { _onceComplete = onceComplete; }
    bool IsStageComplete() const;

    void SetRewardConditions(const Callback<>& updatecb);
    // Claims all that can be claimed; and whether there is any.
    void SetRewardItems();
    bool GetRewardAble() const;
    // The first point that the gauge has reached, or null.
    Rect* GetCanRewardItem() const;

private:
    std::vector<Ref<StageProgressReward>> _points; // Those in use.
    bool _onceComplete = false;
};

} // namespace fizz
