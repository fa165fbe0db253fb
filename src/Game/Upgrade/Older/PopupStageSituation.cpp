/*
 * Shows how far the stage's facility and product goals have come, pays out their rewards and, once
 * every reward of the stage is claimed, opens the results and the way on. Progress and claims live
 * in the user's stage record, so the goals are read afresh for each redraw and each claim, and
 * every claim button ends in a full redraw. The popup's own stage index is set when it is shown;
 * the next stage's preview, the check for open rewards and the result colour all rely on it.
 */
#include "Game/Upgrade/Older/PopupStageSituation.h"

#include "Game/Core/EffectManager.h"
#include "Game/Core/GameUtil.h"
#include "Game/Core/ResourcesLoader.h"
#include "Game/Table/StageTables.h"
#include "Game/Text/OlderUpgrades.h"
#include "Game/UI/Common/CommonButton.h"
#include "Game/UI/Common/ShowEach.h"
#include "Game/UI/Popup/PopupManager.h"
#include "Game/UI/Progress/LeaveStage.h"
#include "Game/UI/Progress/StageProgressBar.h"
#include "Game/UI/Tutorial/TutorialManager.h"
#include "Game/UserData/UserData.h"

#include <charconv>

namespace fizz {
namespace {

constexpr int LastStageWithAWayOn = 1; // Below every stage's id at present.
constexpr std::array Praises{Text::ResultPraise1, Text::ResultPraise2, Text::ResultPraise3, Text::ResultPraise4};

UserStageData& Record()
{
    return UserData::Instance().userStageData;
}

// A goal as the record has it. One without a row counts as claimed.
struct GoalState {
    // This refers to what the table lookup returned, so a state is for use within one call and not
    // for keeping.
    const StageRewardTableData& reward;
    float progress;

    bool IsClaimed() const { return reward.Index == 0 || Contains(Record().stageRewards, reward.Index); }
    // A goal without a row can never be claimed, even at full progress, yet it does not hold back
    // the results button, which waits for both goals to count as claimed.
    bool IsClaimable() const { return progress >= 1 && !IsClaimed(); }
};

GoalState Facilities()
{
    return {GetTable<StageRewardTable>().GetStageFacilityReward(Record().stageIndex),
            Record().GetPurchasedFacilitysProcess()};
}

GoalState Products()
{
    return {GetTable<StageRewardTable>().GetStageProductReward(Record().stageIndex),
            Record().GetPriceUpgradeProgress()};
}

void ShowGoal(const PopupStageSituation::Goal& goal, const GoalState& state)
{
    goal.gauge->fillAmount = state.progress;
    // The cast cuts off the fraction, so a progress of 0.999 reads 99% and not 100%.
    goal.percentText->SetText(Format("{0}%", int(state.progress * 100)));
    goal.rewardButton->node().SetActive(state.reward.Index != 0);
    goal.rewardButton->buttonIcon->sprite = ResourcesLoader::LoadItemSprite(state.reward.RewardId1);
    goal.rewardButton->buttonText->SetText(std::to_string(state.reward.RewardValue1));
    goal.rewardButton->SetEnabledColor(state.IsClaimable());
    goal.claimedMark->SetActive(state.IsClaimed());
}

// Pays a goal's reward once. A goal that is unfinished or already claimed is passed over, so
// callers need not check first.
void Claim(const PopupStageSituation::Goal& goal, const GoalState& state)
{
    if (!state.IsClaimable()) {
        return;
    }
    const StageRewardTableData& reward = state.reward;
    // Claims are looked up in the record by this index, so it is what stops a second press from
    // paying again.
    Record().AddStageReward(reward.Index);
    UserData::Instance().AddItems(reward.RewardId1, reward.RewardValue1);
    EffectManager::Instance()->EarnGoodsEffect(reward.RewardId1, reward.RewardValue1, goal.rewardButton->node());
    // The second reward is optional, and an id of 0 means there is none. It is added without an
    // effect of its own.
    if (reward.RewardId2 > 0) {
        UserData::Instance().AddItems(reward.RewardId2, reward.RewardValue2);
    }
}

} // namespace

void PopupStageSituation::InitializePopup()
{
    PopupBase::InitializePopup();
    cloudSaveButton->onClick.Connect(this, [] { PopupManager::Instance()->ShowDataSavePopup(); });
    facilityGoal.rewardButton->AddListener(this, &PopupStageSituation::ClaimFacilityReward);
    productGoal.rewardButton->AddListener(this, &PopupStageSituation::ClaimProductReward);
    productRewardAllButton->AddListener(this, &PopupStageSituation::ClaimAll);
    stageResultButton->AddListener(this, &PopupStageSituation::OnClickClearStage);
    nextStageButton->AddListener(this, &PopupStageSituation::OnClickNextStage);
    // The next stage's text is set from code, so it has to be set again when the language changes.
    UserData::Instance().userSettingData.AddChangeLanguageEvent(this, &PopupStageSituation::ShowNextStage, false);
}

void PopupStageSituation::ShowStageSituationPopup()
{
    ShowPopup();
    stageClearObject->SetActive(false);
    situationPopup->SetActive(true);
    // The exchange stores the current stage and hands back the one shown last. If both are 3, the
    // progress is drawn at once; if the record has moved on to 4, the preview is redone and the
    // bar is set up first, with the goals drawn through its callback. The member starts at 0, so
    // the first showing takes the long way for any other stage.
    if (std::exchange(_stageIndex, Record().stageIndex) == Record().stageIndex) {
        return ShowStageProgress();
    }
    ShowNextStage();
    StartRoutine(stageProgressBar->WaitInitProgress({this, &PopupStageSituation::ShowStageProgress},
                                                    {this, &PopupStageSituation::SetNextStageButton}));
}

// With a stage 5 in the table, stage 4 previews its icon and "Stage.05". After the last stage, the
// current icon stays and the text says that more is coming.
void PopupStageSituation::ShowNextStage()
{
    const auto& stages = GetTable<StageTypeTable>();
    const int next = _stageIndex + 1;
    const bool hasNext = stages.Contains(next);
    nextStageImage->sprite = Sprite::Named(stages.GetData(hasNext ? next : _stageIndex).Icon);
    nextStageText->SetText(hasNext ? fmt::format("Stage.{:02}", next) : GameUtil::GetDes(Text::SituationComingSoon));
}

void PopupStageSituation::ShowStageProgress()
{
    const GoalState facilities = Facilities();
    const GoalState products = Products();
    ShowGoal(facilityGoal, facilities);
    ShowGoal(productGoal, products);
    stageProgressBar->SetRewardConditions({this, &PopupStageSituation::ShowStageProgress});
    // The bar shows the mean of both goals: facilities at 1 and products at 0.5 fill it to 0.75.
    stageProgressBar->SetGuageFill((facilities.progress + products.progress) / 2);

    // Only the two goals decide which button is visible. The results button is coloured by all the
    // rewards of the stage, so it can appear while it is still shown as disabled.
    const bool areGoalsClaimed = facilities.IsClaimed() && products.IsClaimed();
    stageResultButton->node().SetActive(areGoalsClaimed);
    productRewardAllButton->node().SetActive(!areGoalsClaimed);
    productRewardAllButton->SetEnabledColor(facilities.IsClaimable() || products.IsClaimable() ||
                                            stageProgressBar->GetRewardAble());
    SetNextStageButton();

    // Each redraw sets the block again from the tutorial record, so a value given to
    // TutorialUnLock lasts only until the next one.
    blockClose = !UserData::Instance().userTutorialData.IsTutorialCleared(TutorialStep::MartStatus);
    if (const Rect* point = stageProgressBar->GetCanRewardItem(); point && blockClose) {
        TutorialManager::Get().ShowTutorial_UI(TutorialStep::MartStatus, point->node(), true,
                                               TutorialArrow::Dir::Bottom, *this);
    }
}

void PopupStageSituation::SetNextStageButton()
{
    stageResultButton->SetEnabledColor(IsAllClaimed());
    nextStageButton->SetEnabledColor(IsAllClaimed());
}

// Goes through every reward that the table lists for the stage, not just those of the two goals. A
// stage with no rewards counts as all claimed.
bool PopupStageSituation::IsAllClaimed() const
{
    return std::ranges::all_of(GetTable<StageRewardTable>().GetStageRewards(_stageIndex),
                               [](int index) { return Contains(Record().stageRewards, index); });
}

void PopupStageSituation::ClaimFacilityReward()
{
    Claim(facilityGoal, Facilities());
    ShowStageProgress();
}

void PopupStageSituation::ClaimProductReward()
{
    Claim(productGoal, Products());
    ShowStageProgress();
}

// Either goal may be unready, as Claim passes over it. The redraw comes last so that it shows the
// outcome of all the claims.
void PopupStageSituation::ClaimAll()
{
    Claim(productGoal, Products());
    Claim(facilityGoal, Facilities());
    stageProgressBar->SetRewardItems();
    ShowStageProgress();
}

void PopupStageSituation::OnClickNextStage()
{
    // The condition is checked again at the press, so leaving does not depend on how the button is
    // coloured.
    if (IsAllClaimed()) {
        LeaveStage(*this, LastStageWithAWayOn);
    }
}

void PopupStageSituation::OnClickClearStage()
{
    if (IsAllClaimed()) {
        SetResultInfo();
        SetCatCustomeColor();
        situationPopup->SetActive(false);
        stageClearObject->SetActive(true);
    }
}

void PopupStageSituation::SetResultInfo()
{
    const UserStageData& record = Record();
    // The praise is drawn anew each time, so two looks at the same results can have different
    // titles.
    resultTitleText->SetText(GameUtil::GetDes(Engine::Get().cosmeticRandom().Pick(Praises)));
    productFavorateImage->sprite = record.GetFavorateProductIcons();
    customerVipVisitText->SetText(std::to_string(record.visitCustomer));
    customerVisitText->SetText(std::to_string(record.visitVipCustomer));
    totalIncomText->SetText(GameUtil::ConvertNumberToShort(record.vipCustomerIncome + record.customerIncome));
    ShowEach(productImageList, record.GetProductIcons(), [](Image& image, const Sprite& icon) { image.sprite = icon; });
}

void PopupStageSituation::SetCatCustomeColor()
{
    const std::string& digits = GetTable<StageTypeTable>().GetData(_stageIndex).Color;
    const char* const end = digits.data() + digits.size();
    uint32_t rgb = 0;
    // The text must have six characters and all of them must parse as hex: "FF8000" gives that
    // colour, while "FF80" and "FF80GG" both fall back to white.
    const bool isColor = digits.size() == 6 && std::from_chars(digits.data(), end, rgb, 16).ptr == end;
    catCustumeColor->color = isColor ? Color::Hex(rgb) : Color::White();
}

} // namespace fizz
