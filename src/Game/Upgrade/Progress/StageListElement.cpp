/*
 * Drives one row of the stage list as a small state machine. Show derives a state from the stage
 * record, SetState stores it, and SetUI draws it and starts the timed sequence that Reward or
 * NextStage needs. RewardProcess stamps the row, claims the reward and then passes on to the next
 * row or, on the last stage, to the theme list. NextStageProcess plays the unlock and brings up
 * the button that leads on.
 */
#include "Game/Upgrade/Progress/StageListElement.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Base/Format.h"
#include "Game/Core/EffectManager.h"
#include "Game/Core/GameScene.h"
#include "Game/Core/ResourcesLoader.h"
#include "Game/Table/ProductTables.h"
#include "Game/Table/Tables.h"
#include "Game/UI/Common/CommonButton.h"
#include "Game/UI/Hud/UIManager.h"
#include "Game/UI/Popup/PopupManager.h"
#include "Game/Upgrade/Progress/PopupProgressList.h"
#include "Game/UserData/UserData.h"

namespace fizz {
namespace {

using enum StageListElementState;

// Values of StageRewardType. ClaimReward records a reward of any other type as taken without
// granting anything.
constexpr int ItemReward = 0;
constexpr int CostumeReward = 1;

constexpr float StampDelay = 0.8f;
constexpr float StampSeconds = 1;
constexpr float UnlockSeconds = 1.5f;

void ShowMark(Animator& mark, bool isShown, std::string_view trigger = {})
{
    // The node is activated before its trigger is set; a hidden mark gets no trigger, which is why
    // the argument may be left out.
    mark.node().SetActive(isShown);
    if (isShown) {
        mark.SetTrigger(trigger);
    }
}

} // namespace

void StageListElement::Init(const StageListTableData& data)
{
    _data = data;
    node().name = fmt::format("Stage{}", data.Index);
    const auto products = GetTable<ProductTable>().GetProductDataList(data.Index);
    // The row has a fixed set of images: with 4 images and 2 products the last two are hidden, and
    // products beyond the images are not shown.
    for (size_t i = 0; i < productImageList.size(); ++i) {
        productImageList[i]->node().SetActive(i < products.size());
        if (i < products.size()) {
            productImageList[i]->sprite = ResourcesLoader::LoadProductSprite(products[i].Index);
        }
    }
    stageImage->sprite = Sprite::Named(data.StageIcon);
    stageTitleText->SetText(Format("{0}-{1}", data.ThemaIndex, StageNumberOf(data.Index)));
    rewardButton->buttonIcon->sprite = ResourcesLoader::LoadItemSprite(data.StageRewardID);
    rewardButton->buttonText->SetText(std::to_string(data.StageRewardValue));
    rewardButton->AddListener(this, &StageListElement::ClaimReward);
    nextStageButton->AddListener(this, &StageListElement::OnClickNextStage);
}

void StageListElement::Show()
{
    SetState(StateFromRecord());
}

StageListElementState StageListElement::StateFromRecord() const
{
    const UserStageData& record = UserData::Instance().userStageData;
    // Once the reward is taken, the row after the current stage leads on; on the last stage that
    // is the current row itself. This is tested first, because the checks below would call those
    // rows Lock and Complete.
    const int leadsOn = GameScene::Instance()->IsLastStage() ? record.stageIndex : record.stageIndex + 1;
    if (record.isGetReward && Index() == leadsOn) {
        return NextStage;
    }
    if (Index() != record.stageIndex) {
        return Index() < record.stageIndex ? Complete : Lock;
    }
    if (GetStageProgress() < 1) {
        return Progress;
    }
    return record.isGetReward ? Complete : Reward;
}

void StageListElement::SetState(StageListElementState state)
{
    _state = state;
    if (state != None) {
        SetUI();
    }
}

void StageListElement::SetUI()
{
    const bool isLastStage = GameScene::Instance()->IsLastStage();
    const bool isStamped = _state == Complete || (_state == NextStage && isLastStage);
    // Only a row in progress reads the live value. Stamped and Reward rows are full, while a
    // locked row, or a next stage still to be entered, is at 0.
    const float progress = _state == Progress ? GetStageProgress() : isStamped || _state == Reward ? 1 : 0;
    progressFill->fillAmount = progress;
    // The cast cuts off the fraction, so 0.999 reads 99% and 100% appears only when the bar is
    // full.
    stageProgressText->SetText(Format("{0}%", int(progress * 100)));
    ShowMark(*completeAnimator, isStamped, "Idle");
    ShowMark(*lockAnimator, _state == Lock, "Lock");
    completeReward->SetActive(_state == Complete);
    rewardButton->SetInteractable(_state == Reward);
    nextStageButton->node().Parent()->SetActive(false);

    // Whatever the old state had running must not finish over the new one.
    _process.Stop();
    if (_state == Reward) {
        _process = StartRoutine(RewardProcess());
    } else if (_state == NextStage) {
        _process = StartRoutine(NextStageProcess(isLastStage));
    }
}

Routine StageListElement::RewardProcess()
{
    PopupManager& popups = *PopupManager::Instance();
    // Lets PopupStageList::ShowPopup get through its remaining rows and its scroll before the list
    // is blocked.
    co_await NextFrame();
    popups.BlockScrollOfStageListPopup(true);
    co_await WaitSeconds(StampDelay);
    ShowMark(*completeAnimator, true, "Stamp");
    ClaimReward();
    co_await WaitSeconds(StampSeconds);
    popups.BlockScrollOfStageListPopup(false);
    // SetState goes through SetUI, which stops _process, and that is this very routine. Both
    // branches therefore come after the last wait, and nothing may be awaited after them.
    if (GameScene::Instance()->IsLastStage()) {
        SetState(NextStage);
        popups.ShowThemaListPopup();
    } else {
        SetState(Complete);
        popups.ShowNextStageToStageListPopup();
    }
}

void StageListElement::ClaimReward()
{
    UserData& user = UserData::Instance();
    completeReward->SetActive(true);
    // Both the button and RewardProcess lead here, and a reward already on record is not granted
    // again. The tick is set before the check, so it shows either way.
    if (user.userStageData.isGetReward) {
        return;
    }
    user.userStageData.GetStageReward();
    if (_data.StageRewardType == CostumeReward) {
        // A costume is granted by its ID alone; the reward value counts only for items.
        user.userCostumeData.AddCostume(_data.StageRewardID);
    } else if (_data.StageRewardType == ItemReward) {
        user.AddItems(_data.StageRewardID, _data.StageRewardValue);
        EffectManager::Instance()->EarnGoodsEffect(_data.StageRewardID, _data.StageRewardValue, rewardButton->node(),
                                                   [] { UIManager::Instance()->SetGoodsToFront(false); });
    }
}

Routine StageListElement::NextStageProcess(bool isLastStage)
{
    co_await NextFrame();
    PopupManager::Instance()->BlockScrollOfStageListPopup(true);
    // The last stage's own row has no lock to open, so it skips the animation and its wait.
    if (!isLastStage) {
        ShowMark(*lockAnimator, true, "UnLock");
        co_await WaitSeconds(UnlockSeconds);
    }
    co_await NextFrame();
    PopupManager::Instance()->BlockScrollOfStageListPopup(false);
    ShowMark(*lockAnimator, false);
    nextStageButton->node().Parent()->SetActive(true);
}

void StageListElement::OnClickNextStage()
{
    if (GameScene::Instance()->IsLastStage()) {
        PopupManager::Instance()->ShowThemaListPopup();
    } else {
        GameScene::Instance()->NextStage(false);
        PopupManager::Instance()->CloseStageListPopup();
    }
}

} // namespace fizz
