#pragma once

#include "Game/Service/KenroSdk/KenroSdk.h"
#include "Game/Service/KenroSdk/KenroStored.h"

namespace fizz {

// What the SDK's parts know of the player and of this run.
struct KenroSdk::Context {
    static Context& Get() { return Engine::Get().Shared<Context>(); }

    static constexpr KenroStored<int> Stage{"kenroSdk.stage"};
    static constexpr KenroStored<int> TutorialStage{"kenroSdk.tutorial_stage"};
    static constexpr KenroStored<int> Session{"kenroSdk.session"};
    static constexpr KenroStored<int> AccountLevel{"kenroSdk.account_lv"};

    // Seconds of all runs, and of this one. A float would stop growing by single frames after 146 hours.
    double PlayTime = 0;
    double SessionPlayTime = 0;

    // The placements of the last interstitial and the last rewarded advertisement.
    int LastISPlacementId = 0;
    std::string LastISPlacementName;
    int LastRVPlacementId = 0;
    std::string LastRVPlacementName;

    bool ShowBannerAdsOnInitialized = true;
    bool NotificationAgreed = false;

    bool IsOffline() const { return _isOffline; }
    void SetOffline(bool isOffline)
    {
        if (std::exchange(_isOffline, isOffline) != isOffline) {
            OnOfflineStatusChanged(isOffline);
        }
    }
    Signal<bool> OnOfflineStatusChanged;

private:
    bool _isOffline = false;
};

} // namespace fizz
