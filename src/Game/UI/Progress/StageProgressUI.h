#pragma once

#include "Engine/Scene/Component.h"

#include <vector>

namespace fizz {

class Label;
class LineMission;
class StarProgressBar;

// The stage's name and its rating, in stars and as a number.
class StageProgressUI : public Component {
public:
    Ref<Label> stageText;
    Ref<Label> starRatingText;
    std::vector<Ref<StarProgressBar>> stageProgressRewardList;

    // Follows the star bar of the stage being played.
    void InitStageProgressUI(bool isEnableButton);

    void GetAllReward();
    bool IsAnyReward() const;
    bool IsAllComplete() const;

private:
    void ShowStageName();
    void ShowRating();

    std::shared_ptr<LineMission> _stageProgressMission;
};

} // namespace fizz
