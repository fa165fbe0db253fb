#pragma once

#include "Game/Service/KenroSdk/KenroSdk.h"

namespace fizz {

// The SDK's remote values.
struct KenroSdk::RemoteConfig {
    // The SDK's own keys, copied once at start-up. Times are seconds; the frequency and the placement count requests.
    struct Predefined {
        static Predefined& Get() { return Engine::Get().Shared<Predefined>(); }

        bool TEST_AD_MODE = false;
        int INTERSTITIAL_AD_TIME_INTERVAL = 0;
        int INTERSTITIAL_AD_FREQUENCY_INTERVAL = 0;
        std::string INTERSTITIAL_AD_INTERVAL_DEPENDENCY;
        int INTERSTITIAL_FIRST_SHOW_AT_PLACEMENT = 0;
        bool RV_RESET_INT_QUEUE = false;
        bool REVIEW_MODE = false;
        bool SHOW_PRIVACY_POLICY_POPUP_ON_START = false;
        int INTERSTITIAL_FIRST_SHOW_TIME = 60;
        int INTERSTITIAL_SESSION_SHOW_TIME = 30;
        std::vector<std::string> TEST_DEVICES_IDFA;
    };

    static bool IsFetchCompleted();
    static Signal<>& OnFetchCompleted();

    // Any key. These throw KenroSdkNotInitializedException while the SDK is still to start.
    static int GetIntValue(std::string_view key);
    static bool GetBooleanValue(std::string_view key);
    static std::string GetStringValue(std::string_view key);
    static double GetDoubleValue(std::string_view key);
};

} // namespace fizz
