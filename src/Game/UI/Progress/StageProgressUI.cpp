/*
 * Shows the stage's name and spreads the progress of one mission over a list of stars.
 * InitStageProgressUI ties the labels to the language and to the mission's count, and drops the
 * earlier ties first, so it can run again for another stage. The claim methods and questions go
 * straight to the stars, which hold their own state.
 */
#include "Game/UI/Progress/StageProgressUI.h"

#include "Engine/Base/Format.h"
#include "Engine/Widgets/Label.h"
#include "Game/Mission/MissionManager.h"
#include "Game/Mission/StarRating.h"
#include "Game/UI/Progress/StarProgressBar.h"
#include "Game/UserData/UserData.h"

namespace fizz {

void StageProgressUI::InitStageProgressUI(bool isEnableButton)
{
    UserSettingData& settings = UserData::Instance().userSettingData;
    settings.RemoveChangeLanguageEvent(this, &StageProgressUI::ShowStageName);
    settings.AddChangeLanguageEvent(this, &StageProgressUI::ShowStageName, true);

    // The mission is shared and may outlive this pointer, so its event is cut before the pointer
    // is replaced.
    if (_stageProgressMission) {
        _stageProgressMission->onChangeCount.Disconnect(this);
    }
    _stageProgressMission = MissionManager::Instance()->StageProgressMission();
    // Without a mission the stars and the rating keep what they showed before.
    if (!_stageProgressMission) {
        return;
    }
    for (int index = 0; const Ref<StarProgressBar>& star : stageProgressRewardList) {
        star->InitStarProgressBar(index++, isEnableButton);
    }
    _stageProgressMission->onChangeCount.Connect(this, &StageProgressUI::ShowRating);
    ShowRating();
}

void StageProgressUI::ShowStageName()
{
    const UserStageData& stage = UserData::Instance().userStageData;
    stageText->SetText(Format("Stage {0}-{1}", stage.themeIndex, stage.GetStageNumber()));
}

void StageProgressUI::ShowRating()
{
    const LineMission& mission = *_stageProgressMission;
    starRatingText->SetText(RatingCount(MaxStarRating, mission.GetTargetCount(), mission.Count()));
    // Each star takes one unit of the total. A total of 2.5 gives 2.5, 1.5, 0.5 and -0.5 in turn,
    // which the clamp turns into two full stars, a half one and an empty one.
    for (float left = mission.Progress() * MaxStarRating; const Ref<StarProgressBar>& star : stageProgressRewardList) {
        star->SetProgressValue(std::clamp(left--, 0.f, 1.f));
    }
}

void StageProgressUI::GetAllReward()
{
    for (const Ref<StarProgressBar>& star : stageProgressRewardList) {
        star->GetReward();
    }
}

bool StageProgressUI::IsAnyReward() const
{
    return std::ranges::any_of(stageProgressRewardList, [](const auto& star) { return star->IsReward(); });
}

bool StageProgressUI::IsAllComplete() const
{
    // An empty list counts as complete.
    return std::ranges::all_of(stageProgressRewardList, [](const auto& star) { return star->IsComplete(); });
}

} // namespace fizz
