/*
 * Shows how full the advertisement bank is, what it will pay, and how long the wait is after a
 * payout. Refresh redraws all of it from the saved bank data and runs on opening, on the bank
 * button's apply event and at the end of the countdown. The reward is chosen while drawing and
 * kept in members, so a click pays the costume that was last shown.
 */
#include "Game/Costume/PopupADCostume.h"

#include "Game/Core/EffectManager.h"
#include "Game/Core/GameConfig.h"
#include "Game/Core/GameUtil.h"
#include "Game/UI/Buttons/BankButton.h"
#include "Game/UI/Common/Countdown.h"
#include "Game/UI/Hud/UIManager.h"
#include "Game/UI/Popup/PopupManager.h"
#include "Game/UserData/UserData.h"

namespace fizz {
namespace {

UserOtherData& Bank()
{
    return UserData::Instance().userOtherData;
}

int ViewsNeeded()
{
    return int(GameConfig::Const_ADBank_RewardCount());
}

int GemReward()
{
    return int(GameConfig::Const_ADBank_Reward_Value());
}

} // namespace

void PopupADCostume::InitializePopup()
{
    PopupBase::InitializePopup();
    receiveButton->AddListener(this, &PopupADCostume::OnClickReceiveButton);
    // Undoes what ShowPopup sets, so that the bank button no longer calls Refresh on a closed
    // popup.
    closeCB.Connect(this, [] { UIManager::Instance()->adCostumeBankButton->SetApplyEvent({}); });
}

void PopupADCostume::ShowPopup()
{
    PopupBase::ShowPopup();
    UIManager& ui = *UIManager::Instance();
    ui.adCostumeBankButton->SetApplyEvent({this, &PopupADCostume::Refresh});
    ui.DeActiveAdTutorialEffect();
    Refresh();
}

void PopupADCostume::Refresh()
{
    SetCostume();
    SetProgressStatus();
    SetRemainTime();
}

void PopupADCostume::SetCostume()
{
    const bool paysGems = UserOtherData::ChangeADRewardDay();
    infoText->SetActive(paysGems);
    itemSlot->node().SetActive(paysGems);
    costumeItem->node().SetActive(!paysGems);
    if (paysGems) {
        return itemSlot->SetItemData(int(GameConfig::Const_ADBank_Reward_Id()), GemReward());
    }
    const auto cycle = UserOtherData::GetADCostumeBankClothIndexes();
    const auto position = size_t(Bank().adCostumeBankClothIndex);
    // A negative position turns into a huge size_t, so one comparison covers both ends. With a
    // cycle of 3, positions 0 to 2 give a costume and 3 gives 0, for which OnClickReceiveButton
    // adds no costume.
    _costumeIndex = position < cycle.size() ? cycle[position] : 0;
    costumeItem->SetCostumeTableData(_costumeIndex, 1);
    costumeItem->SetTapAction([row = costumeItem->Row()] { PopupManager::Instance()->ShowCostumeInfoPopup(row); });
}

void PopupADCostume::SetProgressStatus()
{
    const int views = Bank().ADCostumeBankCount();
    // With 2 views of 5 the bar stands at 0.4. A needed count of zero shows a full bar instead of
    // dividing by it.
    progressBarImage->fillAmount = ViewsNeeded() > 0 ? float(views) / float(ViewsNeeded()) : 1;
    progressBarText->SetText(fmt::format("{}/{}", views, ViewsNeeded()));

    _isReceiveEnabled = views >= ViewsNeeded() && !Bank().isADCostumeBankReceived;
    receiveButton->SetEnabledColor(_isReceiveEnabled);
    _isReceiveEnabled ? receiveButton->SetEnableText() : receiveButton->SetDisableText();
}

void PopupADCostume::SetRemainTime()
{
    // Refresh can run many times while the popup is open; stopping the old countdown first leaves
    // at most one writing to the label.
    _remainTimeCoroutine.Stop();
    remainTimeBubble->SetActive(Bank().isADCostumeBankReceived);
    if (Bank().isADCostumeBankReceived) {
        _remainTimeCoroutine = StartRoutine(ICountRemainTime());
    }
}

// The wait is read from the record against the clock each second, and ends a second after its moment.
Routine PopupADCostume::ICountRemainTime()
{
    co_await CountDown(
        [] { return 1 + int64_t(Bank().ADCostumeBankWaitLeft()); },
        [this](int64_t remain) { remainTimeText->SetText(GameUtil::ConvertTimeToUnit(int(remain), true, 2)); });
    Bank().RefreshADCostumeBank();
    Refresh();
}

void PopupADCostume::OnClickReceiveButton()
{
    // The flag is taken down as it is read, so a second click before the next Refresh gets no
    // second reward.
    if (!std::exchange(_isReceiveEnabled, false)) {
        return;
    }
    Bank().OnGetADCostumeReward();
    if (UserOtherData::ChangeADRewardDay()) {
        UserData::Instance().AddGoods(GoodsType::Dia, GemReward());
        EffectManager::Instance()->EarnGoodsEffect(GoodsType::Dia, GemReward(), itemSlot->node());
    } else if (_costumeIndex != 0) {
        UserData::Instance().userCostumeData.AddCostume(_costumeIndex);
        PopupManager::Instance()->ShowGetCostumePopup({{_costumeIndex, 1}}, {});
    }
    OnClickClose();
}

void PopupADCostume::OnClickTestForceRefresh()
{
    Bank().RefreshADCostumeBank();
    Refresh();
}

void PopupADCostume::OnClickTestForceAdd()
{
    // Adds the whole needed count at once, whatever has been counted so far.
    Bank().AddADCostumeCount(ViewsNeeded());
    Refresh();
}

} // namespace fizz
