#pragma once

#include "Engine/Base/Enum.h"

#include <filesystem>
#include <map>
#include <stdexcept>

namespace fizz {

// A settings file that cannot be used. The message is one line: the file, the line and what is wrong there.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// How a stand-in misbehaves.
FIZZ_ENUM(Fault, none, fail, hang, nonsense);

FIZZ_ENUM(AttributionEnvironment, sandbox, production);

// The events that the publisher's SDK reports to the attribution service.
FIZZ_ENUM(PredefinedEvent, play_start, play_end, time_spent, in_app_purchase, mobile_purchase, asset, item, tutorial,
          in_app_ads);

// The mediation's banner, interstitial and rewarded units, for each of two platforms.
struct AdUnitData {
    std::string AOS_BA;
    std::string AOS_IS;
    std::string AOS_RV;
    std::string IOS_BA;
    std::string IOS_IS;
    std::string IOS_RV;
};

struct KenroSdkConfigs {
    bool showSdkLog = false;
    bool showQaLog = false;
    bool showBannerAdsOnInitialized = false;
    float offlineCheckInterval = 30;
    std::vector<std::string> echoServers;
    std::string termsUrl;
    std::string koreanTermsUrl;
    std::string appToken;
    AttributionEnvironment adjustEnvironment = AttributionEnvironment::sandbox;
    std::string networkRevenueSource;
    std::string mediationRevenueSource;
    AdUnitData adUnitData;
    std::map<PredefinedEvent, std::string> eventIds;
};

// The addresses, ids and keys of the outside services. content/settings.toml holds the defaults, and explains each.
struct Settings {
    // The run's settings; empty until they are loaded.
    static Settings& Get();

    // The shipped settings, under those of `file`, or without one under the player's own. Throws SettingsError.
    static Settings Load(const std::filesystem::path& file = {});

    // $XDG_CONFIG_HOME/fizz/settings.toml.
    static std::filesystem::path PlayerFile();

    // Takes over what a text in the form of the file sets. Throws SettingsError.
    void Override(std::string_view toml, const std::string& fileName);

    struct {
        std::string region;
        std::string installer;
    } device;

    struct {
        std::string webClientId;
        std::string fallbackUserId;
        std::string testerId;
        std::string supportAddress;
        std::string localIdentity;
    } account;

    struct {
        std::string countryUrl;
        std::string couponUrl;
        std::string defaultBearerKey;
        std::string usageTestToken;
    } server;

    struct {
        std::string networkName;
        std::string appId;
        std::string interstitialUnitId;
        std::string rewardUnitId;
        std::vector<std::string> testDeviceIds;
    } ads;

    KenroSdkConfigs sdk;

    std::map<std::string, std::string, std::less<>> remote;

    struct {
        Fault cloud{};
        Fault remoteConfig{};
        Fault accounts{};
        Fault signIn{};
        Fault functions{};
        Fault country{};
        Fault coupons{};
        Fault ping{};
        Fault consent{};
        Fault ads{};
        Fault social{};
        Fault reports{};
        Fault notifications{};
    } faults;
};

} // namespace fizz
