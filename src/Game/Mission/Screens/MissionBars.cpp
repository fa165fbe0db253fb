/*
 * Shows the top mission and a daily or weekly mission as bars with a claim button. The Init
 * methods pass the mission to Follow, and Redraw brings texts, fill and button into line with it.
 * A press goes on to the reward points, which make the claim. Both Init methods accept null, which
 * hides the node.
 */
#include "Game/Mission/Screens/MissionBars.h"

#include "Game/Core/GameUtil.h"
#include "Game/Mission/MissionLook.h"
#include "Game/Mission/Screens/MissionRows.h"
#include "Game/UI/Common/CommonButton.h"

namespace fizz {

void StageTopMissionElement::Awake()
{
    rewardButton->AddListener(this, [this] { stepReward->GetReward(); });
}

void StageTopMissionElement::InitStageTopMissionElement(MissionPtr mission)
{
    node().SetActive(mission != nullptr);
    stepReward->DisableMissionRewardButton();
    Follow(std::move(mission));
}

// The mission counts through the whole stage, and the bar from the step before.
void StageTopMissionElement::Redraw()
{
    const Mission& mission = *CurrentMission();
    const int step = mission.MissionDataIndex();
    const int64_t minCount = RowAt(mission.MissionDataList(), step - 1).ConditionCount;
    // With steps at 5, 10 and 15 and a count of 8, the second step shows 8 - 5 = 3 of 10 - 5 = 5.
    const int64_t count = mission.Count() - minCount;
    const int64_t target = mission.GetTargetCount() - minCount;

    // Steps are numbered from 0 in the data and from 1 in the title.
    titleText->SetText(
        Format(GameUtil::GetDes(mission.MissionData().TitleValue), step + 1, mission.MissionDataList().size()));
    sliderText->SetText(CountText(count, target));
    // Past the target the bar stays full, and 0 of 0 is not divided.
    sliderFill->fillAmount = count < target ? float(count) / float(target) : 1;
    stepReward->InitMissionRewardButton(CurrentMission(), step);
    SetClaimButton(*rewardButton, stepReward->State());
}

void PeriodicMissionElement::Awake()
{
    rewardButton->AddListener(this, &PeriodicMissionElement::GetReward);
}

void PeriodicMissionElement::InitPeriodicMissionElement(MissionPtr mission)
{
    node().SetActive(mission != nullptr);
    // A null mission leaves no points, so the loop below hands out no null.
    rewardButtonList.Resize(mission ? mission->MissionDataList().size() : 0);
    for (int index = 0; const auto& point : rewardButtonList) {
        point->InitMissionRewardButton(mission, index++);
    }
    Follow(std::move(mission));
}

bool PeriodicMissionElement::IsGetReward() const
{
    return std::ranges::any_of(rewardButtonList, [](const auto& point) { return point->IsReward(); });
}

void PeriodicMissionElement::GetReward() const
{
    for (const auto& point : rewardButtonList) {
        point->GetReward();
    }
}

void PeriodicMissionElement::Redraw()
{
    const Mission& mission = *CurrentMission();
    countText->SetText(std::to_string(mission.Count()));
    sliderFill->fillAmount = mission.Progress();

    const auto isClaimed = [](const auto& point) { return point->IsComplete(); };
    // Asked first, since all points claimed and none within reach yet would both make IsGetReward
    // false.
    if (std::ranges::all_of(rewardButtonList, isClaimed)) {
        SetClaimButton(*rewardButton, RewardButtonState::Complete);
    } else {
        SetClaimButton(*rewardButton, IsGetReward() ? RewardButtonState::Reward : RewardButtonState::Progress);
    }
}

} // namespace fizz
