/*
 * Runs a daily prize wheel with free spins first and then spins for advertisements, which have a
 * cooldown between them. Opening refreshes the day's counts, loads the wheel and sets the button
 * from the record. A spin is recorded and its prize drawn and owed before the wheel turns, so the
 * animation only presents a settled result. The end of the turn pays the prize, and so does a
 * close before it. The index of a prize is shared by the wheel's data, its places on the screen
 * and the landing angle.
 */
#include "Game/Shop/Roulette/PopupRoulette.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Widgets/Dropdown.h"
#include "Engine/Widgets/Image.h"
#include "Engine/Widgets/Label.h"
#include "Game/Core/GameConfig.h"
#include "Game/Core/GameUtil.h"
#include "Game/Core/PendingPayout.h"
#include "Game/Core/ResourcesLoader.h"
#include "Game/Core/SoundManager.h"
#include "Game/Core/TimeHelper.h"
#include "Game/Costume/Wardrobe.h"
#include "Game/Shop/Rewards/PopupOfflineReward.h"
#include "Game/Shop/TEMP_AD.h"
#include "Game/Table/UpgradeTables.h"
#include "Game/Text/Common.h"
#include "Game/Text/Offers.h"
#include "Game/UI/Common/CommonButton.h"
#include "Game/UI/Common/Countdown.h"
#include "Game/UI/Common/ItemSlot.h"
#include "Game/UI/Hud/GoodsElement.h"
#include "Game/UI/Hud/UIManager.h"
#include "Game/UI/Popup/PopupManager.h"
#include "Game/UI/Tutorial/TutorialManager.h"
#include "Game/UserData/UserData.h"
#include "Game/UserData/UserDataManager.h"

#include <algorithm>
#include <cmath>

namespace fizz {
namespace {

constexpr int RouletteSpinAmount = 5; // Whole turns before it lands.
constexpr Ease RouletteSpinEase = Ease::OutCubic;

UserOtherData& Record()
{
    return UserData::Instance().userOtherData;
}

// Can fall below zero if the day's allowance shrinks after spins were used, so callers test for
// more than zero.
int FreeSpinsLeft()
{
    return Record().GetDailyFreeRouletteCount() - Record().usedFreeRouletteCount;
}

// The spin is recorded before the turn, so the turn's length is added. With a cooltime of 60 and a
// turn of 4 seconds the wait is 64, of which 60 remain when the wheel stops.
double CoolDownLength()
{
    return GameConfig::Time_Roulette_Cooltime() + GameConfig::Time_Roulette_SpinDuration();
}

// By the clock, from the last spin. The first spin for an advertisement has none.
double CoolDownLeft()
{
    return Record().usedADRouletteCount > 0 ? TimeHelper::WaitLeft(Record().lastDailyRouletteTime, CoolDownLength())
                                            : 0;
}

bool IsBuff(const RouletteTableData& prize)
{
    return prize.Type == RouletteTableData::BuffPrize;
}

// What ItemAmount means depends on the prize: the strength of a buff, seconds of revenue, or a
// plain count. Revenue goes through the offline earnings, so their cap and bonus apply here too.
void Award(const RouletteTableData& prize)
{
    if (IsBuff(prize)) {
        UIManager::Instance()->AddBoostProcess(prize.ItemIndex, prize.ItemAmount, prize.buffTime);
    } else if (prize.ItemIndex == GameConfig::TimeRevenueIndex) {
        UserData::Instance().AddGoods(GoodsType::Money, GetOfflineEarnings(prize.ItemAmount));
    } else {
        UserData::Instance().AddItems(prize.ItemIndex, prize.ItemAmount);
    }
}

// Buffs and revenue show a time, other prizes a count such as x3, and a row whose Index is 0 shows
// nothing.
std::string AmountText(const RouletteTableData& prize)
{
    if (IsBuff(prize) || prize.ItemIndex == GameConfig::TimeRevenueIndex) {
        return GameUtil::ConvertTimeToUnit(IsBuff(prize) ? prize.buffTime : prize.ItemAmount, true, 1);
    }
    return prize.Index != 0 ? fmt::format("x{}", prize.ItemAmount) : "";
}

} // namespace

void PopupRoulette::InitializePopup()
{
    PopupBase::InitializePopup();
    rouletteSpinButton->AddListener(this, &PopupRoulette::OnClickSpinButton);
    rouletteSpinButton->buttonIcon->sprite = ResourcesLoader::LoadADIcon();
    rewardDimButton->onClick.Connect(this, &PopupRoulette::OnClickRewardDim);
    test_chargeButton->AddListener(this, &PopupRoulette::StartNewDay);
    gemElement->SetGoods(GoodsType::Dia);
    moneyElement->SetGoods(GoodsType::Money);
}

void PopupRoulette::ShowPopup()
{
    PopupBase::ShowPopup();
    // A turn in progress keeps its wheel, angle and button, which the steps below would reset
    // under it.
    if (_isSpinning) {
        return;
    }
    TutorialManager::Get().ClearTutorial(TutorialStep::Roulette);
    // The counts must be brought up to date before ResetButtonUI reads them.
    Record().RefreshDailyRouletteStatus();
    SetRouletteData();
    test_Panel->SetActive(false);
    reward->SetActive(false);
    ResetRouletteUI();
    ResetButtonUI();
}

// A close that cannot be refused cuts the turn short, and the prize is paid unseen.
void PopupRoulette::ClosePopup()
{
    tween::Kill(*rouletteAxis);
    payout->Settle();
    // Lifts the block on closing before the base closes, and brings back the objects hidden for
    // the turn.
    SetSpinning(false);
    PopupBase::ClosePopup();
}

void PopupRoulette::SetRouletteData()
{
    // Asks for a wheel with as many prizes as there are places, then fills them in order, so a
    // drawn index names both the prize and its place.
    _wheel = GetTable<RouletteTable>().GetWheel(int(rouletteItemList.size()));
    for (size_t place = 0; const RouletteTableData& prize : _wheel) {
        const RouletteItem& item = rouletteItemList[place++];
        item.itemIcon->sprite = IsBuff(prize) ? Sprite::Named(GetTable<BuffTable>().GetData(prize.ItemIndex).Icon)
                                              : ResourcesLoader::LoadItemSprite(prize.ItemIndex);
        item.itemAmount->SetText(AmountText(prize));
    }
}

void PopupRoulette::ResetRouletteUI()
{
    rouletteAxis->SetLocalRotation(0);
    spinEndEffect->SetActive(false);
}

void PopupRoulette::ResetButtonUI()
{
    // Any earlier countdown ends before a new one can start, so two never write to the same
    // bubble.
    _countTimeCoroutine.Stop();
    timerbubbleObj->SetActive(false);
    if (FreeSpinsLeft() > 0) {
        _isRouletteEnabled = true;
        return SetDailyFreeButton();
    }
    // With an allowance of 3 and 4 spins used, this gives 0 and not -1.
    const int left = std::max(UserOtherData::GetDailyADRouletteCount() - Record().usedADRouletteCount, 0);
    const bool isCoolingDown = left > 0 && CoolDownLeft() > 0;
    // The cooldown matters only while spins are left. With none left the button is locked without
    // a countdown, since waiting would not unlock it.
    _isRouletteEnabled = left > 0 && !isCoolingDown;
    SetADButton(left);
    if (isCoolingDown) {
        _countTimeCoroutine = StartRoutine(CountTime());
    }
}

void PopupRoulette::SetDailyFreeButton()
{
    rouletteSpinButton->buttonIcon->node().SetActive(false);
    // Members see how many free spins are left, such as 2/3; others see a text without numbers.
    rouletteSpinButton->buttonText->SetText(Record().isMembershipPurchased
                                                ? fmt::format("{} {}/{}", GameUtil::GetDes(Text::RouletteFree),
                                                              FreeSpinsLeft(), Record().GetDailyFreeRouletteCount())
                                                : GameUtil::GetDes(Text::RouletteFreeSpin));
    rouletteSpinButton->SetAvailable(true);
}

void PopupRoulette::SetADButton(int remainCount)
{
    rouletteSpinButton->buttonIcon->node().SetActive(true);
    rouletteSpinButton->buttonText->SetText(
        fmt::format("{}/{}", remainCount, UserOtherData::GetDailyADRouletteCount()));
    rouletteSpinButton->SetAvailable(_isRouletteEnabled);
}

// A new day of the month while it runs starts the day's spins at once; from the last day of a month to the first it
// runs on, and the spins come back when the roulette next opens. The day of the month only says when to look: the
// record says whether the day of the last spin is over, so a zone moved east and back begins no day of its own.
Routine PopupRoulette::CountTime()
{
    timerbubbleObj->SetActive(true);
    const auto isNewDay = [day = TimeHelper::GetCurrentDateTime().Day()] {
        return TimeHelper::GetCurrentDateTime().Day() > day && Record().IsRouletteDayOver();
    };
    co_await CountDown(
        [isNewDay] {
            // The length less the whole seconds gone, and one more, as the count shows from the spin on.
            const double gone = std::floor(TimeHelper::SecondsSince(Record().lastDailyRouletteTime));
            // With a length of 64 and 10.7 seconds since the spin, 10 are gone, 54 are left and 55
            // is shown. At 64 seconds, or on a new day, the result is 0 and the countdown ends.
            const double left = isNewDay() ? 0 : CoolDownLength() - gone;
            return left > 0 ? int64_t(left) + 1 : 0;
        },
        [this](int64_t left) { timerCountbubbleText->SetText(GameUtil::ConvertTimeToUnit(int(left), true, 2)); });
    // The countdown ends for either of two reasons, so the day is asked again: a new day resets
    // the counts, while a finished cooldown only unlocks the button.
    if (isNewDay()) {
        co_return StartNewDay();
    }
    _isRouletteEnabled = true;
    SetADButton(UserOtherData::GetDailyADRouletteCount() - Record().usedADRouletteCount);
    timerbubbleObj->SetActive(false);
}

void PopupRoulette::StartNewDay()
{
    // The counts go first, because ResetButtonUI chooses the button from them.
    Record().ResetRouletteUseCount();
    ResetRouletteUI();
    ResetButtonUI();
}

// A tap on a day that began while the screen was open, with no countdown to see it, begins the day first: its free
// spins come before any for an advertisement.
void PopupRoulette::OnClickSpinButton()
{
    if (!_isSpinning && Record().IsRouletteDayOver()) {
        StartNewDay();
    }
    // A nonzero Index marks a real prize, so an empty wheel or one of blank rows does not spin.
    const bool hasPrizes = std::ranges::any_of(_wheel, &RouletteTableData::Index);
    if (!_isRouletteEnabled || _isSpinning || !hasPrizes) {
        return;
    }
    if (FreeSpinsLeft() > 0) {
        SpinRoulette();
        UserData::Instance().AddLogCount(LogCountType::Roulette);
    } else {
        const auto apologize = [] { UIManager::Instance()->ShowToastMessage(Text::AdFailed); };
        // The spin starts only from the advertisement's callback, which may come after the popup
        // has closed; SpinRoulette handles that. Nothing is recorded before it, so a failed
        // advertisement uses up no spin.
        TEMP_AD::ShowRewardAD(RecordBuffType::roulette, RecordBuffType_Kenro::roulette,
                              {this, &PopupRoulette::SpinRoulette}, apologize);
    }
}

int PopupRoulette::GetRouletteResult() const
{
    // With the toggle on, the dropdown's value takes the place of the draw as the index.
    return test_resultFixToggle->IsOn() ? test_dropDown->Value() : RouletteTable::Draw(_wheel);
}

void PopupRoulette::SpinRoulette()
{
    // The use is recorded, the prize is owed and a save is requested before anything moves. A
    // close in the middle of the turn therefore neither gives the spin back nor loses the prize.
    Record().OnUseDailyRoulette();
    const int result = GetRouletteResult();
    payout->Owe([prize = _wheel.at(size_t(result))] { Award(prize); });
    UIManager::Instance()->RefreshReddot(ReddotType::Roulette);
    UserDataManager::RequestSave();
    if (!node().IsActive()) {
        return payout->Settle(); // It was closed under the advertisement.
    }

    SetSpinning(true);
    ResetRouletteUI();
    // The record has changed, so the button and any cooldown are worked out anew while the wheel
    // turns. A tap is still refused until the turn ends.
    ResetButtonUI();
    pointerAnimator->SetTrigger("Spin");
    PlaySound(SFXType::SFX_Roulette);
    // With 8 prizes and result 3 this is 135 - 1800 = -1665 degrees, which comes to rest at the
    // same angle as 135. The whole turns lengthen the way without moving the landing place.
    const float degrees = 360.f / float(_wheel.size()) * float(result) - RouletteSpinAmount * 360.f;
    tween::Value(*rouletteAxis, 0.f, degrees, GameConfig::Time_Roulette_SpinDuration(),
                 [this](float now) { rouletteAxis->SetLocalRotation(now); })
        .SetEase(RouletteSpinEase)
        .OnComplete({this, [=, this] { OnSpinEnd(result); }});
}

void PopupRoulette::SetSpinning(bool isSpinning)
{
    // One assignment sets both flags, so the popup refuses a close exactly while the wheel turns.
    _isSpinning = blockClose = isSpinning;
    for (const Ref<Node>& object : spinOnOffObjects) {
        object->SetActive(!isSpinning);
    }
}

void PopupRoulette::OnSpinEnd(int resultIndex)
{
    spinEndEffect->SetActive(true);
    ShowRouletteResult_New(resultIndex);
    // The prize is paid once its result is on the screen, and only after that are closing and
    // another spin allowed.
    payout->Settle();
    SetSpinning(false);
    ResetRouletteUI();
    ResetButtonUI();
}

void PopupRoulette::ShowRouletteResult_New(int resultIndex)
{
    const RouletteTableData& prize = _wheel.at(size_t(resultIndex));
    // For a buff the slot shows its duration and the name carries its value; other prizes show
    // their amount in the slot.
    if (IsBuff(prize)) {
        rewardSlot->SetBuffData(prize.ItemIndex, prize.buffTime);
        rewardName->SetText(fmt::format("{} {}", Wardrobe::BuffName(prize.ItemIndex),
                                        Wardrobe::BuffValueText(prize.ItemIndex, prize.ItemAmount)));
    } else {
        rewardSlot->SetItemData(prize.ItemIndex, prize.ItemAmount);
        rewardName->SetText(GameUtil::GetDes(prize.ItemIndex));
    }
    reward->SetActive(true);
    rewardAnimator->SetTrigger("Reward_Open");
    PlaySound(SFXType::SFX_Roulette_Open);
}

// Only puts the result away. The prize was paid in OnSpinEnd, so nothing depends on this tap.
void PopupRoulette::OnClickRewardDim()
{
    rewardAnimator->SetTrigger("Reward_Close");
    reward->SetActive(false);
}

void PopupRoulette::ShowRouletteResult(int resultIndex)
{
    const RouletteTableData& prize = _wheel.at(size_t(resultIndex));
    PopupManager::Instance()->ShowGetItemPopup({{prize.ItemIndex, IsBuff(prize) ? prize.buffTime : prize.ItemAmount}},
                                               false);
    if (IsBuff(prize)) {
        Award(prize);
    }
}

} // namespace fizz
