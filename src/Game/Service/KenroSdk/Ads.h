#pragma once

#include "Game/Service/KenroSdk/KenroSdk.h"

namespace fizz {

// The SDK's advertisements. The game shows its own, through TEMP_AD, and never starts the mediation under these.
struct KenroSdk::Ads {
    static KenroAds& Wrapper() { return *Instance()->_kenroAds; }

    static bool IsInitialized();
    static Signal<>& OnInitialized();

    // Both with the placement's id.
    static Signal<int>& OnReceivedReward();
    static Signal<int>& OnRewardedAdFailed();

    static bool CanActivateInterstitialAd() { return GetInterstitialAdInterval() >= 0; }
    static int GetInterstitialAdInterval();

    // The task ends when the popup's button has been pressed.
    static void ShowAdNotReadyPopup();
    static Routine ShowAdNotReadyPopupTask();

    // These throw KenroSdkNotInitializedException while the SDK is still to start.
    static void ShowBannerAd();
    static void DestroyBanner();
    static void ShowInterstitialAd(int placementId, std::string placementName);
    static bool IsInterstitialAdReady();
    static bool IsRewardedAdReady();
    static void ShowRewardedAdAsync(int placementId, std::string placementName, Callback<bool> wasEarned);
    static void InvokeOnReceivedReward(int placementId);

    // These log that as an error instead. The first answers through the two signals.
    static void ShowRewardedAd(int placementId, std::string placementName);
    static void ShowRewardedAd(int placementId, std::string placementName, Callback<> onReceivedReward,
                               Callback<> onFailed);

private:
    static KenroAds& Started();
};

} // namespace fizz
