/*
 * Shows interstitials on the game's own initiative. RunInterstitialADProcess starts a loop on the
 * scene's service, and a turn of that loop waits out the cool-down, waits for open popups to close
 * and then runs CallInterstitial to its end. The outcome comes back through
 * OnInterstitialWatchSuccess, which lowers _isInterstitialPlaying, and CallInterstitial waits on
 * that flag before it returns. So the next cool-down is counted from the end of the last
 * advertisement, not from its start.
 */
#include "Game/Shop/TEMP_AD.h"

#include "Engine/Base/Parse.h"
#include "Game/Core/GameConfig.h"
#include "Game/Core/GameScene.h"
#include "Game/Core/HapticManager.h"
#include "Game/Service/FirebaseManager.h"
#include "Game/Service/LocalManager.h"
#include "Game/Shop/ADCoolTimeGroup.h"
#include "Game/UI/Popup/PopupManager.h"

namespace fizz {
namespace {

constexpr float AdLoadingSeconds = 1.5f;
constexpr float VibrationEndSeconds = 0.3f;
constexpr float PlaceholderSeconds = 5;

Wait WaitForTheStage()
{
    return WaitWhile([] { return GameScene::Instance()->IsActiveFullLoading(); });
}

// Without a value, ConvertCoolTime falls back to the game's own configuration.
std::optional<int> RemoteCoolTime()
{
    const std::string country = LocalManager::LocalData();
    if (country.empty() || country == "IV" || country == "ZX") {
        return std::nullopt;
    }
    const auto group = ADCoolTimeGroup::Parse(FirebaseManager::getRemoteValueStr("AD_Interstitial_CoolTime"));
    if (!group) {
        return std::nullopt;
    }
    // A language that stands for one country tells more about the player than the address of the connection.
    const std::string code = GameConfig::GetLanguageCode(DeviceLanguage());
    const int duration = group->GetDurationForCountry(code != "None" ? code : country);
    // Zero is a valid cool-down and is kept; a negative duration, such as -1, takes the remote
    // default instead.
    return duration >= 0 ? duration : ParseInt(FirebaseManager::getRemoteValueStr("AD_Interstitial_CoolTime_Default"));
}

} // namespace

int TEMP_AD::ConvertCoolTime()
{
    const std::optional<int> remote = RemoteCoolTime();
    return remote ? *remote : int(GameConfig::Time_Interstitial_ad_Language_Target1());
}

void TEMP_AD::RunInterstitialADProcess(bool invokesOnce)
{
    const Ref<TEMP_AD> service = Instance();
    // While the loop runs, a further call ends here, so its `invokesOnce` has no effect either.
    if (!service || service->_interstitialADProcess.IsRunning()) {
        return;
    }
    service->_interstitialADProcess = service->StartRoutine(service->InterstitialADProcess());
    if (invokesOnce) {
        service->StartRoutine(service->CallInterstitial());
    }
}

Routine TEMP_AD::InterstitialADProcess()
{
    // Read once for the whole loop: a remote value that changes later counts from the next start
    // of the loop.
    const int seconds = ConvertCoolTime();
    while (!Holds({GameConfig::RemoveInterstitialADIndex})) {
        co_await WaitForTheStage();
        co_await WaitSeconds(float(seconds));
        co_await WaitWhile([] { return PopupManager::Instance()->IsPopup(); });
        co_await CallInterstitial();
    }
}

Routine TEMP_AD::CallInterstitial()
{
    co_await WaitForTheStage();
    // Raised before the loading popup, so that IsPlaying already answers true during the lead
    // time.
    _isInterstitialPlaying = true;
    if (Holds({GameConfig::RemoveInterstitialADIndex, GameConfig::RemoveInterstitialAD_Chapter_Index})) {
        co_return OnInterstitialWatchSuccess(false);
    }
    GameScene::Instance()->ShowAdLoadingPopup();
    co_await WaitSeconds(AdLoadingSeconds);
    co_await SetADCondition();

    // Under a rewarded advertisement the request would be ignored, and never answered.
    co_await WaitWhile([this] { return _showing.has_value(); });
    // With no advertisement loaded, the fail callback runs inside this call. The flag is then down
    // before the wait below begins, and that wait ends at once.
    ShowInterstitialAD(RecordBuffType::interstitial, {this, [this] { OnInterstitialWatchSuccess(true); }},
                       {this, [this] { OnInterstitialWatchSuccess(false); }}, false);
    co_await WaitWhile([this] { return _isInterstitialPlaying; });
}

Routine TEMP_AD::SetADCondition()
{
    if (HapticManager::IsRepeating()) {
        HapticManager::CancelVibrate();
        co_await WaitSeconds(VibrationEndSeconds);
    }
}

void TEMP_AD::OnInterstitialWatchSuccess(bool isReward)
{
    // The loading popup goes on both outcomes; the reward popup needs a watched advertisement.
    GameScene::Instance()->KillAdLoadingPopup();
    _isInterstitialPlaying = false;
    if (isReward) {
        PopupManager::Instance()->ShowADRewardPopup(1);
    }
}

Routine TEMP_AD::tempInterstitialAD()
{
    fakeInterstitialAD->SetActive(true);
    co_await WaitSeconds(PlaceholderSeconds);
    fakeInterstitialAD->SetActive(false);
}

} // namespace fizz
