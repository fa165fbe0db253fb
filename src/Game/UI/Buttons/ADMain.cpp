/*
 * Binds a HUD button to an advertisement row and, for a boost, runs its countdown. A press asks
 * for the advertisement; once it is watched, the timer routine starts and the owner's callback
 * runs, and from then on the routine reads the remaining time from UIManager each second.
 * _isBuffWork marks a boost in progress, which lets OnEnable resume a countdown that hiding cut
 * short.
 */
#include "Game/UI/Buttons/ADMain.h"

#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Image.h"
#include "Engine/Widgets/Label.h"
#include "Game/Core/GameUtil.h"
#include "Game/Core/ResourcesLoader.h"
#include "Game/Shop/TEMP_AD.h"
#include "Game/Table/AllTables.h"
#include "Game/Table/Offers.h"
#include "Game/Table/Tables.h"
#include "Game/UI/Common/LocalizedTime.h"
#include "Game/UI/Hud/UIManager.h"

namespace fizz {
namespace {

constexpr int WarningFrom = 5; // Seconds left.
constexpr float WarningSeconds = 0.5f;
constexpr float HoldSeconds = 0.2f;

// The publisher numbers the boosts' placements after their rows.
int PlacementOf(int row)
{
    // The row PlayerSpeed gives pp_speed_up, the next row one more, and so on up to Customers;
    // rows outside that range give 0.
    constexpr int RowOffset = AdRow::PlayerSpeed - int(RecordBuffType_Kenro::pp_speed_up);
    return row >= AdRow::PlayerSpeed && row <= AdRow::Customers ? row - RowOffset : 0;
}

} // namespace

void ADMain::SetTableData(const ADTableData& adTableData)
{
    _adTableData = adTableData;
    const bool showsBuff = adTableData.RewardType == ADTableData::BuffReward && adTableData.Icon.empty();
    buttonIcon->sprite = ResourcesLoader::LoadAtlasSprite(
        ResourcesLoader::Atlas_UI_Icon,
        showsBuff ? GetTable<BuffTable>().GetData(adTableData.RewardId).Icon : adTableData.Icon);
}

void ADMain::SetData(const ADTableData& adTableData, Callback<> touchCB)
{
    SetTableData(adTableData);
    _isBuffWork = false;
    button->onClick.Clear();
    button->onClick.Connect(std::move(touchCB));
}

// Whether a boost bought here runs is none of this binding's business.
void ADMain::SetData(const ADTableData& adTableData, Callback<Node&> touchCB)
{
    SetTableData(adTableData);
    button->onClick.Clear();
    button->onClick.Connect(this, [this, touchCB] { touchCB(node()); });
}

void ADMain::SetData(const ADTableData& adTableData, Callback<> touchCB, Callback<> endCB)
{
    SetData(adTableData, Callback<>{this, [this, touchCB] { RequestBoost(touchCB); }});
    _endCB = std::move(endCB);
}

void ADMain::Clear()
{
    button->onClick.Clear();
    SetEnable(false);
}

void ADMain::SetText(std::string text)
{
    buttonText->SetText(std::move(text));
}

void ADMain::SetTime(int seconds)
{
    LocalizedTime::Show(*buttonText, seconds, 1);
}

void ADMain::SetEnable(bool isEnable)
{
    node().SetActive(isEnable);
    if (isEnable) {
        node().SetAsLastSibling();
    }
}

void ADMain::RequestBoost(Callback<> touchCB)
{
    if (!UIManager::Instance()->IsADBuffGroupOpen()) {
        return;
    }
    const auto onWatched = [this, touchCB] {
        _timer.Stop();
        // The full length is passed in instead of BuffRemainTime, since touchCB has not run yet.
        _timer = StartRoutine(co_BuffRemainTimer(_adTableData.RewardValue2, _adTableData.RewardValue2));
        touchCB();
    };
    TEMP_AD::ShowRewardAD(_adTableData.Index, PlacementOf(_adTableData.Index), {this, onWatched});
}

// The buff starts in the same step as the countdown, so the first second is the boost's own.
Routine ADMain::co_BuffRemainTimer(int totaltime, int remain)
{
    _isBuffWork = true;
    button->interactable = false;
    timerSlider->node().Parent()->SetActive(false);
    // A buff that ran out while the button was hidden comes in with 0 or less, skips the loop and
    // goes straight to EndBoost.
    while (remain > 0) {
        SetText(GameUtil::ConvertTimeToMinutes(remain));
        timerSlider->fillAmount = float(remain) / float(totaltime);
        co_await WaitSeconds(1);
        remain = BuffRemainTime();
        // With 6 seconds left nothing happens, with 5 the warning starts; the calls in later
        // seconds find it running and return.
        if (remain <= WarningFrom) {
            StartTimeWarning();
        }
    }
    EndBoost();
    co_await WaitSeconds(HoldSeconds);
    button->interactable = true;
}

int ADMain::BuffRemainTime() const
{
    return UIManager::Instance()->BoostRemainTime(_adTableData.RewardId);
}

void ADMain::EndBoost()
{
    EndTimeWarning();
    // Cleared before _endCB runs: if that hides the button, OnDisable sees no boost and frees it
    // for the next press.
    _isBuffWork = false;
    timerSlider->node().Parent()->SetActive(false);
    _endCB();
}

// Being hidden ends the countdown but not the buff, which it takes up again where the buff has got to.
void ADMain::OnEnable()
{
    if (_isBuffWork) {
        _timer = StartRoutine(co_BuffRemainTimer(_adTableData.RewardValue2, BuffRemainTime()));
    }
}

void ADMain::OnDisable()
{
    EndTimeWarning();
    // Hiding within the HoldSeconds pause ends the routine before it gives the button back, so
    // that is done here. A boost in progress keeps the button locked.
    if (!_isBuffWork) {
        button->interactable = true;
    }
}

void ADMain::StartTimeWarning()
{
    // The running shake doubles as the flag for a reported warning, so that UIManager gets one end
    // for each start.
    if (_timeWarningTween.IsActive()) {
        return;
    }
    UIManager::Instance()->StartADBuffTimeWarning();
    timeWarningIcon->SetActive(true);
    timeWarningIcon->SetLocalScale(0);
    tween::Scale(*timeWarningIcon, 1.f, WarningSeconds);
    _timeWarningTween = tween::ShakeRotation(*timeWarningIcon, 1, 10, 20).SetLoops(Tween::Endless);
}

void ADMain::EndTimeWarning()
{
    if (!_timeWarningTween.IsActive()) {
        return;
    }
    UIManager::Instance()->EndADBuffTimeWarning();
    // Kills by target, which takes in the scaling as well as the shake. The rotation is reset
    // afterwards, or the icon would stay tilted.
    tween::Kill(*timeWarningIcon);
    timeWarningIcon->SetActive(false);
    timeWarningIcon->SetLocalRotation(0);
}

} // namespace fizz
