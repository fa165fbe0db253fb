/*
 * Forwards the game's calls for advertisements to the KenroAds object that the SDK's instance
 * owns. Calls that show or query an advertisement go through Started, which checks the SDK first;
 * the plain state queries go to the wrapper directly. The result of a rewarded advertisement
 * arrives as one bool and is turned into either a signal or one of two callbacks.
 */
#include "Game/Service/KenroSdk/Ads.h"

#include "Game/Service/KenroSdk/KenroAds.h"
#include "Game/Service/KenroSdk/KenroSimplePopup.h"
#include "Game/Service/KenroSdk/RemoteConfig.h"

namespace fizz {
namespace {

// Shared through the engine and not part of the wrapper, so listeners can connect before the SDK
// has started.
struct RewardSignals {
    Signal<int> received;
    Signal<int> failed;
};

} // namespace

KenroAds& KenroSdk::Ads::Started()
{
    CheckIsInitialized();
    return Wrapper();
}

bool KenroSdk::Ads::IsInitialized()
{
    // Without the check in Started, so that asking whether the SDK is ready does not itself throw.
    return Wrapper().IsInitialized;
}

Signal<>& KenroSdk::Ads::OnInitialized()
{
    return Wrapper().OnInitialized;
}

Signal<int>& KenroSdk::Ads::OnReceivedReward()
{
    return Engine::Get().Shared<RewardSignals>().received;
}

Signal<int>& KenroSdk::Ads::OnRewardedAdFailed()
{
    return Engine::Get().Shared<RewardSignals>().failed;
}

int KenroSdk::Ads::GetInterstitialAdInterval()
{
    // CanActivateInterstitialAd tests this for its sign: 0 still allows interstitials, while -1
    // turns them off.
    return RemoteConfig::Predefined::Get().INTERSTITIAL_AD_TIME_INTERVAL;
}

void KenroSdk::Ads::ShowAdNotReadyPopup()
{
    StartCoroutineByInstance(ShowAdNotReadyPopupTask());
}

Routine KenroSdk::Ads::ShowAdNotReadyPopupTask()
{
    return KenroSimplePopup::ShowFromResourceTask(KenroTemplate::AdNotReady);
}

void KenroSdk::Ads::ShowBannerAd()
{
    Started().ShowBanner();
}

void KenroSdk::Ads::DestroyBanner()
{
    Started().DestroyBanner();
}

void KenroSdk::Ads::ShowInterstitialAd(int placementId, std::string placementName)
{
    Started().TryShowInterstitial(placementId, std::move(placementName));
}

bool KenroSdk::Ads::IsInterstitialAdReady()
{
    // Every condition other than Success counts as not ready, so the reason is lost here.
    return Started().CheckInterstitialCondition() == KenroAds::InterstitialCondition::Success;
}

bool KenroSdk::Ads::IsRewardedAdReady()
{
    return Started().IsRVReady();
}

void KenroSdk::Ads::ShowRewardedAdAsync(int placementId, std::string placementName, Callback<bool> wasEarned)
{
    Started().ShowRVAsync(placementId, std::move(placementName), std::move(wasEarned));
}

void KenroSdk::Ads::InvokeOnReceivedReward(int placementId)
{
    // The signal does not come from the wrapper, so this method has to make the check itself.
    CheckIsInitialized();
    OnReceivedReward()(placementId);
}

void KenroSdk::Ads::ShowRewardedAd(int placementId, std::string placementName)
{
    // The id is copied into both callbacks, as the answer may come after this call has returned.
    ShowRewardedAd(
        placementId, std::move(placementName), [placementId] { OnReceivedReward()(placementId); },
        [placementId] { OnRewardedAdFailed()(placementId); });
}

void KenroSdk::Ads::ShowRewardedAd(int placementId, std::string placementName, Callback<> onReceivedReward,
                                   Callback<> onFailed)
{
    // Holds copies of both callbacks and runs exactly one of them each time it is called.
    const auto answer = [onReceivedReward, onFailed](bool wasEarned) { (wasEarned ? onReceivedReward : onFailed)(); };
    Guarded(Instance(), [&] { ShowRewardedAdAsync(placementId, std::move(placementName), answer); });
}

} // namespace fizz
