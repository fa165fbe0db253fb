/*
 * Runs the HUD's timed rewards: boosts from ads, the rotating offers, the revenue boost and the
 * bonus money. Each is a routine whose handle is kept, so that it can be stopped and started anew.
 * A boost routine adds its buff to UserData, waits and removes it; whoever stops one midway has to
 * remove the buff in its place. The buttons are bound by BindBoost, whose callbacks lead to
 * AddBoostProcess and refresh the alarm mark.
 */
#include "Game/UI/Hud/UIManager.h"

#include "Engine/Engine.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/CanvasGroup.h"
#include "Engine/Widgets/Label.h"
#include "Game/Core/GameConfig.h"
#include "Game/Shop/TEMP_AD.h"
#include "Game/Table/AllTables.h"
#include "Game/Table/Offers.h"
#include "Game/Table/Tables.h"
#include "Game/UI/Buttons/ADBuffGroupButton.h"
#include "Game/UI/Buttons/ADMain.h"
#include "Game/UI/Buttons/BonusMoneyButton.h"
#include "Game/UI/Common/LocalizedTime.h"
#include "Game/UserData/UserData.h"

#include <algorithm>
#include <cmath>

namespace fizz {
namespace {

const ADTableData& Offer(int index)
{
    return GetTable<ADTable>().GetData(index);
}

// Whoever rides a vehicle has no use for a boost of speed.
bool IsWorthOffering(const ADTableData& offer)
{
    const bool isRiding = ValueOr(UserData::Instance().userCostumeData.equipedCostumeData, CostumeType::Vehicle) > 0;
    return offer.RewardType == ADTableData::BuffReward && GetTable<BuffTable>().Contains(offer.RewardId) &&
           !(offer.RewardId == int(BuffType::PlayerSpeed) && isRiding);
}

} // namespace

void UIManager::InitOffers()
{
    SetAdButtons();
    rewardBoostButton->onClick.Connect(this, &UIManager::OnClickRewardBoost);
}

void UIManager::InitADProcess()
{
    if (UserData::Instance().userTutorialData.IsTutorialCleared(TutorialStep::Guard)) {
        InitAutoADMain();
        InitRewardBoost();
    }
}

void UIManager::AddBoostProcess(int buffIndex, int buffValue, int duration)
{
    if (buffIndex <= 0) {
        return;
    }
    RoutineHandle& boost = _boostBuffRoutineDic[buffIndex];
    // A stopped routine does not reach its own RemoveBoostBuff, so the old buff is taken off here
    // before the new routine adds one. The time starts afresh and is not added up: 100 seconds
    // left and a new 180 make 180.
    if (boost.IsRunning()) {
        boost.Stop();
        UserData::Instance().RemoveBoostBuff(buffIndex);
    }
    boost = StartRoutine(AutoADBoostProcess(buffIndex, buffValue, duration));
    _boostEnds[buffIndex] = Engine::Get().clock().Time() + duration;
}

int UIManager::BoostRemainTime(int buffIndex) const
{
    // A wait of whole seconds ends a little after them, counted in steps.
    constexpr double Slack = 1e-6;
    const auto boost = _boostBuffRoutineDic.find(buffIndex);
    if (boost == _boostBuffRoutineDic.end() || !boost->second.IsRunning()) {
        return 0;
    }
    // Rounds up, so 2.5 seconds left count as 3. The slack keeps a remainder such as 3.0000005
    // from showing as 4.
    return std::max(0, int(std::ceil(_boostEnds.at(buffIndex) - Engine::Get().clock().Time() - Slack)));
}

Routine UIManager::AutoADBoostProcess(int buffIndex, int buffValue, int duration)
{
    UserData::Instance().AddBoostBuff(buffIndex, buffValue);
    co_await WaitSeconds(float(duration));
    UserData::Instance().RemoveBoostBuff(buffIndex);
}

bool UIManager::IsADBuffGroupOpen() const
{
    return adBuffGroupButton->IsOpen();
}

void UIManager::StartADBuffTimeWarning()
{
    adBuffGroupButton->StartTimeWarning();
}

void UIManager::EndADBuffTimeWarning()
{
    adBuffGroupButton->EndTimeWarning();
}

void UIManager::SetAdButtons()
{
    constexpr int Rows[] = {AdRow::PlayerSpeed, AdRow::Income, AdRow::Customers, AdRow::StaffSpeed};
    for (size_t i = 0; i < std::size(Rows); ++i) {
        // Buttons and rows are paired by place, so the order of Rows has to match that of the
        // buttons.
        BindBoost(*adBuffButtons.at(i), Rows[i], [this] { return IsADBuffGroupOpen(); });
    }
}

void UIManager::SetBuffAd()
{
    constexpr int Rows[] = {AdRow::PlayerSpeed, AdRow::CustomerSpeed, AdRow::StaffSpeed};
    for (size_t i = 0; i < std::size(Rows); ++i) {
        BindBoost(*buffADMains.at(i), Rows[i], [this] { return adGroups->blocksRaycasts; });
    }
}

void UIManager::BindBoost(ADMain& button, int adIndex, std::function<bool()> isGroupOpen)
{
    const ADTableData offer = Offer(adIndex);
    const auto start = [=, this] {
        // The group is checked when the callback runs, not when it is bound; if it is closed by
        // then, no boost starts.
        if (isGroupOpen()) {
            // The first reward value is the buff's strength, the second its length in seconds.
            AddBoostProcess(offer.RewardId, offer.RewardValue1, offer.RewardValue2);
            ActiveAlram();
        }
    };
    const auto showIdle = [this, &button, duration = offer.RewardValue2] {
        button.SetTime(duration);
        ActiveAlram();
    };
    button.SetData(offer, {this, start}, {this, showIdle});
    showIdle();
}

void UIManager::ActiveAlram()
{
    buffAlramObj->SetActive(
        !std::ranges::all_of(adBuffButtons, [](const Ref<ADMain>& button) { return button->IsBuffWork(); }));
}

void UIManager::InitAutoADMain()
{
    std::vector<int> offers;
    for (const ADTableData& offer : GetTable<ADTable>().DataList()) {
        if (offer.LocalGroup == ADTableData::RotatingGroup) {
            offers.push_back(offer.Index);
        }
    }
    // An earlier rotation is stopped first, or two would write _currentADIndex in turn.
    _currentAutoADRoutine.Stop();
    _currentAutoADRoutine = StartRoutine(AutoADMainProcess(std::move(offers)));
}

// Points at each of the rotating offers in turn, in a new order every round.
Routine UIManager::AutoADMainProcess(std::vector<int> offers)
{
    while (!offers.empty()) {
        for (int i = 0; i < std::ssize(offers); ++i) {
            std::swap(offers[i], offers[Engine::Get().random().Range(0, i)]);
        }
        for (const int index : offers) {
            if (IsWorthOffering(Offer(index))) {
                // This holds the offer's buff, not its row in the table, which is why
                // KillAutoADBoostProcess compares it with a buff type. An offer that is not worth
                // making leaves the previous one standing.
                _currentADIndex = Offer(index).RewardId;
            }
            // The wait is outside the condition: in a round where no offer is worth making, the
            // loop would otherwise never give the frame back.
            co_await NextFrame();
        }
    }
}

// The buff goes with its timer, or it would never end.
void UIManager::KillAutoADBoostProcess(int buffType)
{
    if (buffType == _currentADIndex && _boostBuffRoutineDic[buffType].IsRunning()) {
        _boostBuffRoutineDic[buffType].Stop();
        UserData::Instance().RemoveBoostBuff(buffType);
    }
}

// A boost that is running ends at its next tick.
void UIManager::InitRewardBoost()
{
    // RewardBoostProcess finds the zero after its current wait of a second, leaves its loop and
    // removes the buff itself.
    _rewardBoostRemainTime = 0;
    ShowRewardBoost(false);
    rewardBoostButton->node().SetActive(true);
}

void UIManager::ShowRewardBoost(bool isRunning)
{
    rewardBoostReddot->SetActive(!isRunning);
    rewardBoostRemainTimeObject->SetActive(isRunning);
}

void UIManager::OnClickRewardBoost()
{
    if (_rewardBoostRemainTime > 0) {
        return;
    }
    const auto onWatched = [this] {
        _rewardBoostRoutine.Stop();
        _rewardBoostRoutine = StartRoutine(RewardBoostProcess());
    };
    TEMP_AD::ShowRewardAD(AdRow::RewardBoost, AdRow::RewardBoost, {this, onWatched});
}

Routine UIManager::RewardBoostProcess()
{
    ShowRewardBoost(true);
    UserData::Instance().AddBoostBuff(BuffType::ADBoosterRevenue, Offer(AdRow::RewardBoost).RewardValue1);
    _rewardBoostRemainTime = Offer(AdRow::RewardBoost).RewardValue2;
    while (_rewardBoostRemainTime > 0) {
        // The label gets the value from before the decrement: a boost of 180 seconds shows 180
        // first and 1 last, and is over a second after that.
        LocalizedTime::Show(*rewardBoostReaminTimeText, _rewardBoostRemainTime--, 2);
        co_await WaitSeconds(1);
    }
    UserData::Instance().RemoveBoostBuff(BuffType::ADBoosterRevenue);
    ShowRewardBoost(false);
}

void UIManager::StartBonusMoney()
{
    StopBonusMoney();
    _bonusMoneyRoutine = StartRoutine(BonusMoneyProcess());
}

void UIManager::StopBonusMoney()
{
    // A routine that has run to its end has already reset the button.
    if (_bonusMoneyRoutine.IsRunning()) {
        _bonusMoneyRoutine.Stop();
        bonusMoneyButton->Reset();
    }
}

Routine UIManager::BonusMoneyProcess()
{
    // The fraction is dropped, so 90.7 would wait 90 seconds.
    co_await WaitSeconds(std::trunc(GameConfig::Bonus_Money_Mission_Hold_Time()));
    while (true) {
        bonusMoneyButton->node().SetActive(true);
        co_await bonusMoneyButton->BonusMoneyRoutine();
        bonusMoneyButton->Reset();
        // Money that was taken ends the cycle until StartBonusMoney is called; otherwise the
        // button returns after a pause. The answer is read after Reset, so Reset has to leave it
        // in place.
        if (bonusMoneyButton->IsGetRewardMoney()) {
            co_return;
        }
        co_await WaitSeconds(std::trunc(GameConfig::Bonus_Money_Routine_Time()));
    }
}

} // namespace fizz
