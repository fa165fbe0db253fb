#pragma once

#include "Platform/RemoteConfiguration.h"

namespace fizz {

// Fetches the SDK's remote values once, and copies them to KenroSdk::RemoteConfig::Predefined. When the fetch fails,
// the copy is of the values of an earlier run, or of the defaults.
class KenroRemoteConfig {
public:
    bool IsFetchCompleted = false;
    Signal<> OnFetchCompleted;

    void Initialize();
    static RemoteConfiguration::Values GetDefaults();

    // A value that does not convert reads as its default.
    static int GetIntValue(std::string_view key);
    static bool GetBooleanValue(std::string_view key);
    static std::string GetStringValue(std::string_view key);
    static double GetDoubleValue(std::string_view key);

    // Whether this very version is the one under a store's review.
    static bool IsReviewMode();

private:
    Routine SetUpProcess();
    static Routine FetchAndActivate();
    void OnCompleteFetch();
};

} // namespace fizz
