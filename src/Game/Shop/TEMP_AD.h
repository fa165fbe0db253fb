#pragma once

#include "Game/Core/SceneSingleton.h"
#include "Game/Table/Enums/Analytics.h"
#include "Game/UserData/RecordTypes.h"
#include "Platform/AdNetwork.h"

namespace fizz {

// The advertisement service. It keeps one interstitial and one rewarded advertisement loaded, and shows one at a time:
// a request while one is showing is ignored, and runs neither of its callbacks. In a scene without the service no
// advertisement is ever available.
class TEMP_AD : public SceneSingleton<TEMP_AD> {
public:
    // Runs one of the callbacks, once: success when the advertisement was watched, and fail when it was skipped or
    // could not be shown. It runs inside the call when a no-ads item pays at once, or no advertisement is loaded.
    // With `isSave` a success is noted in the player's advertisement history.
    static void ShowRewardAD(IdOf<RecordBuffType> adIndex, IdOf<RecordBuffType_Kenro> adIndex_Kenro,
                             Callback<> successCallback, Callback<> failCallback = {}, bool isSave = false);

    // The same for an interstitial: close when it was watched, or a no-ads item takes it away.
    static void ShowInterstitialAD(IdOf<RecordBuffType> adIndex, Callback<> closeCallback, Callback<> failCallback,
                                   bool isSave);

    // Starts the loop that shows an interstitial, for a gem, after every cool-down; with `invokesOnce`, also one now.
    static void RunInterstitialADProcess(bool invokesOnce = false);

    // Whether an advertisement is showing, or an interstitial is about to.
    static bool IsPlaying();

    // The device's region, and the group of countries that it belongs to.
    static std::string GetCountryFromRegion();
    static int GetNationalGroupID();

    // The seconds between interstitials for this player.
    static int ConvertCoolTime();

    // Shows a placeholder picture for five seconds.
    Routine tempInterstitialAD();
    Ref<Node> fakeInterstitialAD;

private:
    // The first of these to come empties all three.
    struct AdCallback {
        Callback<> OnSuccess;
        Callback<> OnFail;
        Callback<> OnClose;
    };

    struct AdSlot {
        std::unique_ptr<Ad> ad;
        AdCallback callbacks;
        std::optional<double> loadStartTime; // While a load is under way.
    };

    // TEMP_AD.cpp
    void ShowAd(AdType type, int adIndex, AdCallback callbacks);
    void OnAdEnded(AdType type, Callback<> AdCallback::* outcome);
    void OnAdClosed(AdType type, bool wasWatched);
    void SafeInvokeCallback(AdType type, Callback<> AdCallback::* outcome);
    void onPaidEvent(AdType type, double ecpm) const;

    // TEMP_AD.Loading.cpp
    void Start() override;
    Routine InitializeADX();
    Routine InitializeADXWithGdprType(ConsentMode mode);
    void InitializeAds();
    void InitAd(AdType type);
    void LoadAd(AdType type);
    bool IsAdLoaded(AdType type) { return Slot(type).ad && Slot(type).ad->IsLoaded(); }
    Routine CheckAdLoadTimeout();
    void Reinitialize();
    static const std::string& UnitId(AdType type);

    // TEMP_AD.Interstitial.cpp
    Routine InterstitialADProcess();
    Routine CallInterstitial();
    static Routine SetADCondition();
    void OnInterstitialWatchSuccess(bool isReward);

    static bool Holds(std::initializer_list<int> items);
    AdSlot& Slot(AdType type) { return _slots.at(size_t(type)); }

    std::array<AdSlot, 2> _slots;
    std::optional<AdType> _showing;
    int _adIndex = 0; // The publisher's number of the last placement.
    bool _isAdInitialized = false;
    bool _isInterstitialPlaying = false;
    RoutineHandle _interstitialADProcess;
    RoutineHandle _adTimeoutCoroutine;
};

} // namespace fizz
