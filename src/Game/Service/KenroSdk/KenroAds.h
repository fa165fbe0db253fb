#pragma once

#include "Platform/AdMediation.h"
#include "Platform/Settings.h"

namespace fizz {

// The SDK's side of the mediation: it paces interstitials by the remote rules, and keeps advertisements loaded.
class KenroAds : public Object {
public:
    enum class InterstitialCondition { Success, SessionTimeFailed, AndConditionFailed, OrConditionFailed };

    Signal<> OnInitialized;
    bool IsInitialized = false;

    Signal<> OnBannerLoaded;
    bool IsBannerLoaded = false;
    Box BannerLayout;

    // The start-up only hands over the units; nothing in the game goes on to start the mediation.
    void Initialize(const AdUnitData& adUnitData) { _units = adUnitData; }
    void InitializeMaxSdk();

    void ShowBanner();
    void DestroyBanner();

    // An interstitial that passes the rules but is not loaded is shown as soon as it is.
    void TryShowInterstitial(int placementId, std::string placementName);
    InterstitialCondition CheckInterstitialCondition() const;
    void ForceResetInterstitialQueue();
    bool IsMaxInterstitialReady() const;
    void LoadInterstitial();

    // Neither shows anything unless a rewarded advertisement is ready.
    void ShowRV(int placementId, std::string placementName);
    void ShowRVAsync(int placementId, std::string placementName, Callback<bool> wasEarned);
    bool IsRVReady() const;
    void LoadRewardedAd();

private:
    void OnMaxSdkInitialized(const Answer<>& start);
    void InitializeBanner();
    void SetEventListeners();
    void ListenToBanner(AdMediation::Notices& notices);
    void ListenToInterstitial(AdMediation::Notices& notices);
    void ListenToRewarded(AdMediation::Notices& notices);
    void RetryLater(int& attempts, void (KenroAds::*load)());

    static bool CheckSessionShowTime();
    bool CheckTimeInterval() const;
    bool CheckFrequencyInterval() const;
    void ShowInterstitial(std::string adUnitId, int placementId, std::string placementName);
    void ShowRewarded(int placementId, std::string placementName);
    static int64_t GetCurrentTimeStamp();

    AdUnitData _units;
    int64_t _recentTimeStampIsAds = 0; // When the last interstitial was closed, in Unix seconds.
    int _tryCountToShowIS = 0;         // Requests that passed the rules.
    int _interstitialLoadRetryAttempt = 0;
    int _rewardedVideoLoadRetryAttempt = 0;
    Callback<> _onInterstitialLoaded;
    Callback<bool> _onRewardedEnded;
};

} // namespace fizz
