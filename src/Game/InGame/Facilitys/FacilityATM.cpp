/*
 * Runs an offer that opens and closes by turns on a timer and pays money after a rewarded
 * advertisement. InitTrigger wires the HUD button, the zone and the reward's sources, then starts
 * a routine that waits for the tutorial and a first delay. From then on SetATM and
 * atmADTimeProcess call each other in turn. Standing in the zone long enough and pressing the HUD
 * button both end in TryAD, and a success there in Pay, which closes the offer again.
 */
#include "Game/InGame/Facilitys/FacilityATM.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Engine.h"
#include "Game/Core/EffectManager.h"
#include "Game/Core/GameConfig.h"
#include "Game/Core/GameUtil.h"
#include "Game/Core/PrefabKeys.h"
#include "Game/InGame/Bubbles/ADBubble.h"
#include "Game/InGame/ColliderTrigger.h"
#include "Game/InGame/StageObject.h"
#include "Game/Shop/TEMP_AD.h"
#include "Game/Table/Offers.h"
#include "Game/Table/Tables.h"
#include "Game/UI/Buttons/ADMain.h"
#include "Game/UI/Hud/UIManager.h"
#include "Game/UserData/UserData.h"

namespace fizz {
namespace {

constexpr float PauseAfterFailure = 2;
constexpr int FlyingCoins = 10;

ADMain& HudButton()
{
    return *UIManager::Instance()->atmADMain;
}

} // namespace

void FacilityATM::InitTrigger()
{
    _adTableData = GetTable<ADTable>().GetData(AdRow::Atm);
    HudButton().SetData(_adTableData, Callback<Node&>{this, &FacilityATM::TryAD});

    if (atmTrigger) {
        atmTrigger->onPlayerEnter.Connect(this, &FacilityATM::OnPlayerEnter);
        atmTrigger->onPlayerUpdate.Connect(this, &FacilityATM::StandStep);
        atmTrigger->onPlayerExit.Connect(this, &FacilityATM::Rest);
    }

    _bubble = WorldBubble::Take<ADBubble>(KEY_ADBubble);
    _bubble->Init(GameConfig::Time_ATM_Pretime());
    _bubble->node().SetPosition(bubblePoint->Position());
    _bubble->SetRewardIcon(GoodsType::Money);
    SetStandingTime(0);
    effectStarUp->SetActive(false);

    UserData& user = UserData::Instance();
    user.AddBuffChangeCallback(BuffType::ATMReward, this, &FacilityATM::UpdateReward, true);
    user.userStageData.currentProductChangeCallback.Connect(this, &FacilityATM::UpdateReward);
    StageObject::Current()->preparedProductAddCallback.Connect(this, &FacilityATM::UpdateReward);

    _atmCurrentProcess = StartRoutine(InitATMProcess());
}

void FacilityATM::KillCB()
{
    FacilityBase::KillCB();
    // The bubble doubles as the mark that InitTrigger has run, so a repeated or early call stops
    // here, with nothing to disconnect.
    if (!_bubble) {
        return;
    }
    // Stopped before the bubble is released, because SetATM, which the routine calls, uses the
    // bubble unchecked.
    _atmCurrentProcess.Stop();
    _isEnable = false;
    WorldBubble::Release(_bubble, KEY_ADBubble);
    HudButton().Clear();

    UserData& user = UserData::Instance();
    user.RemoveBuffChangeCallback(BuffType::ATMReward, this, &FacilityATM::UpdateReward);
    user.userStageData.currentProductChangeCallback.Disconnect(this);
    if (const Ref<StageObject> stage = StageObject::Current()) {
        stage->preparedProductAddCallback.Disconnect(this);
    }
}

Routine FacilityATM::InitATMProcess()
{
    co_await WaitUntil([] { return UserData::Instance().userTutorialData.IsTutorialCleared(TutorialStep::Guard); });
    co_await WaitSeconds(float(_adTableData.FirstAppearTime));
    SetATM(true);
}

void FacilityATM::SetATM(bool isEnable)
{
    _isEnable = isEnable;
    _bubble->node().SetActive(isEnable);
    effectStarUp->SetActive(isEnable);
    HudButton().SetEnable(isEnable);

    // Without this, a close from Pay would leave the old KeepTime wait running, and that wait
    // would flip the offer again too early.
    _atmCurrentProcess.Stop();
    _atmCurrentProcess = StartRoutine(atmADTimeProcess());
}

Routine FacilityATM::atmADTimeProcess()
{
    // The state just set picks the wait: KeepTime while open, AppearTime while closed.
    co_await WaitSeconds(float(_isEnable ? _adTableData.KeepTime : _adTableData.AppearTime));
    SetATM(!_isEnable);
}

void FacilityATM::UpdateReward()
{
    const int percent = 100 + UserData::Instance().GetBuff(BuffType::ATMReward);
    // The buff is a percentage on top of 100: a revenue of 500 with a buff of 20 gives 500 * 120 /
    // 100 = 600. Pay hands out this cached value, the same one that the bubble and the button
    // show.
    _cachedReward = StageObject::Current()->GetTimeRevenue(_adTableData.RewardValue1) * percent / 100;
    _bubble->SetRewardText(_cachedReward);
    HudButton().SetText(GameUtil::ConvertNumberToShort(_cachedReward));
}

void FacilityATM::OnPlayerEnter()
{
    if (_isEnable) {
        processAnimator->Play("Active");
    }
    SetStandingTime(0);
}

void FacilityATM::StandStep()
{
    if (!_isEnable) {
        return;
    }
    SetStandingTime(_currentTime + Engine::Get().clock().Delta());
    if (_currentTime >= GameConfig::Time_ATM_Pretime()) {
        TryAD(*bubblePoint);
    }
}

void FacilityATM::Rest()
{
    SetStandingTime(0);
    processAnimator->Play("Idle");
}

void FacilityATM::SetStandingTime(float seconds)
{
    _currentTime = seconds;
    if (_bubble) {
        // The time can be negative after a failure, and the gauge then shows empty.
        _bubble->SetGuage(std::max(seconds, 0.f));
    }
}

void FacilityATM::TryAD(Node& origin)
{
    TEMP_AD::ShowRewardAD(AdRow::Atm, AdRow::Atm, {this, [this, from = Ref<Node>(origin)] { Pay(*from); }},
                          {this, [this] { SetStandingTime(-PauseAfterFailure); }}, true);
}

void FacilityATM::Pay(const Node& origin)
{
    if (!_bubble) {
        return; // The stage has gone while the advertisement ran.
    }
    UserData::Instance().AddGoods(GoodsType::Money, _cachedReward);
    EffectManager::Instance()->EarnGoodsEffect(GoodsType::Money, FlyingCoins, origin);
    Rest();
    SetATM(false);
}

} // namespace fizz
