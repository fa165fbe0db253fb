/*
 * Moves one star between the states Progress, Reward and Complete. SetProgressValue changes only
 * the fill, so SetCondition has to follow it to bring the state up to date. Changes of state go
 * through SetState, which refreshes the bubble, the effect and the button.
 */
#include "Game/UI/Progress/StarProgressBar.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Widgets/Image.h"
#include "Game/Mission/MissionManager.h"
#include "Game/UI/Progress/RewardHint.h"

namespace fizz {

void StarProgressBar::InitStarProgressBar(int index, bool isButtonEnable)
{
    _stageTopMissionIndex = index;
    button->SetEnabled(isButtonEnable);
    button->rect().isHitTarget = isButtonEnable;
    button->onClick.ConnectOnce(this, &StarProgressBar::OnClick);
    SetState(RewardButtonState::Progress);
    SetRewardData();
}

void StarProgressBar::SetRewardData()
{
    const auto rows = MissionManager::Instance()->StageProgressMission()->MissionDataList();
    const MissionTableData& row = RowAt(rows, _stageTopMissionIndex);
    rewardBubble->SetReward(0, row.RewardType, row.RewardValue);
}

void StarProgressBar::SetProgressValue(float value)
{
    // The exchange returns the old fill, so the animation plays on a rise only: from 0.4 to 0.7,
    // but not from 0.7 to 0.4.
    if (std::exchange(fill->fillAmount, value) < value) {
        PlayFill();
    }
}

void StarProgressBar::SetCondition()
{
    using enum RewardButtonState;
    const bool isClaimed = MissionManager::Instance()->StageProgressMission()->IsMissionComplete(_stageTopMissionIndex);
    // The fill is asked first: below 1 the star is in Progress whatever the record says.
    SetState(fill->fillAmount < 1 ? Progress : isClaimed ? Complete : Reward);
}

void StarProgressBar::SetState(RewardButtonState state)
{
    // Setting the same state again does nothing, so a bubble that is up stays up.
    if (std::exchange(_state, state) != state) {
        SetButtonSetting();
    }
}

void StarProgressBar::SetButtonSetting()
{
    rewardBubble->node().SetActive(false);
    rewardEffect->SetActive(IsReward());
    button->interactable = !IsComplete();
    if (IsReward()) {
        PlayFill();
    }
}

void StarProgressBar::PlayFill()
{
    node().Get<Animator>()->SetTrigger("Fill");
}

void StarProgressBar::OnClick()
{
    if (IsReward()) {
        GetReward();
    } else {
        rewardBubble->Show();
    }
}

void StarProgressBar::GetReward()
{
    // StageProgressUI::GetAllReward calls this on every star, so the state is checked here and not
    // only in OnClick.
    if (IsReward()) {
        MissionManager& missions = *MissionManager::Instance();
        missions.GetMissionReward(missions.StageProgressMission(), node(), _stageTopMissionIndex);
        SetState(RewardButtonState::Complete);
    }
}

} // namespace fizz
