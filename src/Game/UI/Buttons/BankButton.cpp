/*
 * Runs the two banks of the HUD: something earned raises a saved count, icons fly to the bank, and
 * the first to land shakes it, runs the owner's event and refreshes the display. The base class
 * drives this order, and the subclasses supply availability, the click and Refresh.
 * _isButtonEnabled keeps the last answer of IsButtonEnabled, and nothing is earned while it is
 * false.
 */
#include "Game/UI/Buttons/BankButton.h"

#include "Engine/Tween/Tween.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Label.h"
#include "Game/Core/EffectManager.h"
#include "Game/Core/GameConfig.h"
#include "Game/InGame/Facilitys/FacilityBase.h"
#include "Game/UI/Hud/UIManager.h"
#include "Game/UI/Popup/PopupManager.h"
#include "Game/UserData/UserData.h"

#include <utility>

namespace fizz {
namespace {

constexpr float ShakeAmount = 12;
constexpr float ShakeDuration = 0.08f;

// The content type of farms, machines and shelves.
constexpr int ProductContent = 2;

UserOtherData& Record()
{
    return UserData::Instance().userOtherData;
}

} // namespace

void BankButton::Init(bool isInit)
{
    if (isInit) {
        button->onClick.Clear();
        button->onClick.Connect(this, &BankButton::OnClickButton);
    }
    reddot->SetActive(false);
    UpdateEnabled();
}

void BankButton::UpdateEnabled()
{
    _isButtonEnabled = IsButtonEnabled();
    buttonObject->SetActive(_isButtonEnabled);
    Refresh();
}

void BankButton::ShowReceivedEffect(GoodsType goodsType, int count, const Node& startPoint)
{
    _isEffectArrived = false;
    EffectManager::Instance()->EarnGoodsEffect(goodsType, count, startPoint, {this, &BankButton::OnEffectArrive},
                                               iconTransform);
}

void BankButton::OnEffectArrive()
{
    // The first icon to arrive sets the flag, and later ones leave here until ShowReceivedEffect
    // clears it for the next effect.
    if (std::exchange(_isEffectArrived, true)) {
        return;
    }
    // A shake still running from an earlier effect would fight the new one over the rotation.
    tween::Kill(*iconTransform);
    const Tween shake = tween::Sequence(*iconTransform);
    // Swings to 12 degrees, to -12 and back to 0, at 0.08 seconds each, so 0.24 in all.
    for (const float degrees : {ShakeAmount, -ShakeAmount, 0.f}) {
        shake.Append(tween::Rotate(*iconTransform, degrees, ShakeDuration));
    }
    // Comes before Refresh, so that the display takes in what the event changed.
    _applyEvent();
    Refresh();
}

void MeowBankButton::Init(bool isInit)
{
    BankButton::Init(isInit);
    UIManager::Instance()->InitReddot(ReddotType::MeowBank, 0, reddot, [this] { return _isFull; });
}

bool MeowBankButton::IsButtonEnabled() const
{
    return UserData::Instance().userStageData.stageIndex > 1;
}

void MeowBankButton::OnClickButton()
{
    PopupManager::Instance()->ShowMeowBankPopup();
}

void MeowBankButton::Refresh()
{
    saveAmountText->SetText(std::to_string(Record().piggyBankCount));
    // A cap of 0 or less leaves _isFull as it was. With a cap of 50, 49 saved is not full and 50
    // is.
    if (const float cap = UserOtherData::GetMaxPiggyBankAmount(); cap > 0) {
        _isFull = cap <= float(Record().piggyBankCount);
        UIManager::Instance()->RefreshReddot(ReddotType::MeowBank);
    }
}

void MeowBankButton::OnMeowBankEarned(const FacilityBase& facility)
{
    const StageTableData& row = facility.stageData;
    if (_isButtonEnabled && !_isFull && int(row.ContentType) == ProductContent && row.UnlockCost > 0) {
        // The count goes up at once, while the label and _isFull wait for the first icon to land.
        Record().AddPiggyBackCount();
        ShowReceivedEffect(GoodsType(int(GameConfig::Const_Cat_Bank_Reward_Item())), 1, facility.node());
    }
}

void ADCostumeBankButton::Init(bool isInit)
{
    BankButton::Init(isInit);
    UIManager::Instance()->InitReddot(ReddotType::ADCostumeBank, 0, reddot, [this] { return _isReceiveOn; });
}

bool ADCostumeBankButton::IsButtonEnabled() const
{
    return UserData::Instance().userTutorialData.IsTutorialCleared(TutorialStep::Guard);
}

void ADCostumeBankButton::OnClickButton()
{
    PopupManager::Instance()->ShowADCostumePopup();
}

void ADCostumeBankButton::Refresh()
{
    // Comes first, so that the condition below reads the record as this call leaves it.
    Record().TryRefreshADCostumeBank();
    _isReceiveOn = !Record().isADCostumeBankReceived &&
                   float(Record().ADCostumeBankCount()) >= GameConfig::Const_ADBank_RewardCount();
    UIManager::Instance()->RefreshReddot(ReddotType::ADCostumeBank);
}

void ADCostumeBankButton::OnADWatch(int count)
{
    // Holding the item RemoveRewardADIndex stops this bank from filling.
    if (_isButtonEnabled && UserData::Instance().GetItem(GameConfig::RemoveRewardADIndex) <= 0) {
        Record().AddADCostumeCount(count);
        ShowReceivedEffect(GoodsType::Ads, count, UIManager::Instance()->node());
    }
}

} // namespace fizz
