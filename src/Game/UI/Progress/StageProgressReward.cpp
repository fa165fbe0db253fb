/*
 * Runs one reward point: whether it is reached and whether it is claimed decide its icon, its mark
 * and its effect. SetRewardData comes first, since the other setters compare against the row that
 * it stores. A press claims the reward if it can, and otherwise shows the bubble.
 */
#include "Game/UI/Progress/StageProgressReward.h"

#include "Engine/Widgets/Image.h"
#include "Game/Core/EffectManager.h"
#include "Game/Service/LogManager.h"
#include "Game/UI/Hud/UIManager.h"
#include "Game/UI/Popup/PopupManager.h"
#include "Game/UI/Progress/RewardHint.h"
#include "Game/UI/Tutorial/TutorialManager.h"
#include "Game/UserData/UserData.h"

namespace fizz {
namespace {

constexpr int LastLoggedStage = 3;

} // namespace

void StageProgressReward::SetRewardData(const StageRewardTableData& row)
{
    _row = row;
    rewardBubble->SetReward(0, row.RewardId1, row.RewardValue1);
    rewardBubble->SetReward(1, row.RewardId2, row.RewardValue2);
    button->onClick.ConnectOnce(this, &StageProgressReward::OnClickButton);
}

void StageProgressReward::SetCondition(float currentProgressValue)
{
    // ConValue is a percentage while the gauge runs from 0 to 1, so a row with 50 is reached at
    // 0.5.
    _canReward = currentProgressValue >= float(_row.ConValue) / 100;
    ShowState();
}

void StageProgressReward::SetRewardCondition(Callback<> updatecb)
{
    _updateCallBack = std::move(updatecb);
    _isRewarded = Contains(UserData::Instance().userStageData.stageRewards, _row.Index);
    ShowState();
}

void StageProgressReward::ShowState()
{
    // A claimed point keeps the lit icon even if the gauge stands below it.
    buttonIcon->sprite = _canReward || _isRewarded ? onIcon : offIcon;
    selectImage->SetActive(_isRewarded);
    OnOffRewardEffect(IsClaimable());
}

void StageProgressReward::OnClickButton()
{
    if (IsClaimable()) {
        SetReceivedFacilityReward();
    } else {
        rewardBubble->Show();
    }
    _updateCallBack();
}

void StageProgressReward::SetReceivedFacilityReward()
{
    UserData& user = UserData::Instance();
    // The claim goes into the record first; SetRewardCondition reads it back from there further
    // down.
    user.userStageData.AddStageReward(_row.Index);
    LogManager::Log("m_quest_clear", {{"progress", std::to_string(rewardOrder)}});
    if (const int stage = user.userStageData.stageIndex; stage <= LastLoggedStage) {
        LogManager::SimpleLog(fmt::format("m_{}stage_progress{}", stage, rewardOrder));
    }

    user.AddItems(_row.RewardId1, _row.RewardValue1);
    // The counters stay in front until the effect calls back.
    UIManager::Instance()->SetGoodsToFront(true);
    EffectManager::Instance()->EarnGoodsEffect(_row.RewardId1, _row.RewardValue1, node(),
                                               [] { UIManager::Instance()->SetGoodsToFront(false); });
    // The second reward is optional, and it is paid without a flying effect.
    if (_row.RewardId2 > 0) {
        user.AddItems(_row.RewardId2, _row.RewardValue2);
    }
    rewardCallBack();
    // Hands its own callback back in to keep it, and turns the point to claimed.
    SetRewardCondition(_updateCallBack);

    if (!user.userTutorialData.IsTutorialCleared(TutorialStep::MartStatus)) {
        TutorialManager::Get().ClearTutorial(TutorialStep::MartStatus);
        PopupManager::Instance()->ClearTutorialSituationPopup();
    }
}

} // namespace fizz
