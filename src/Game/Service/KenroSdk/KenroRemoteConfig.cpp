/*
 * Sets the defaults, fetches and activates in a chain of awaited steps, then copies the values
 * into the Predefined record whatever the outcome was. A failed step ends FetchAndActivate with a
 * warning, but SetUpProcess still goes on to OnCompleteFetch, so that whoever waits for
 * IsFetchCompleted is released. The typed getters don't use that record: they ask the service on
 * each call and convert its text.
 */
#include "Game/Service/KenroSdk/KenroRemoteConfig.h"

#include "Engine/Base/Json.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/Parse.h"
#include "Game/Service/KenroSdk/RemoteConfig.h"
#include "Platform/Device.h"

#include <limits>

namespace fizz {
namespace {

// A missing key gives empty text rather than an error.
std::string TextIn(const RemoteConfiguration::Values& values, std::string_view key)
{
    const auto found = values.find(key);
    return found != values.end() ? found->second : "";
}

// Tries the remote text first, then the text in GetDefaults, then T{}. If the remote
// INTERSTITIAL_AD_TIME_INTERVAL does not parse, the result is 60; a key that is in neither place
// and does not parse gives 0 or false.
template <class T>
T Converted(std::string_view key, std::optional<T> (*parse)(std::string_view))
{
    const T fallback = parse(TextIn(KenroRemoteConfig::GetDefaults(), key)).value_or(T{});
    return parse(KenroRemoteConfig::GetStringValue(key)).value_or(fallback);
}

// Goes through a double, so that a setting may carry a fraction: 45.9 becomes 45 and -1.5 becomes
// -1. The range is tested before the cast because converting a double that int cannot hold is
// undefined behaviour. NaN fails the comparison and gives nullopt as well.
std::optional<int> ParseTruncated(std::string_view text)
{
    const std::optional<double> number = ParseDouble(text);
    const bool fits = number && std::abs(*number) <= std::numeric_limits<int>::max();
    return fits ? std::optional(int(*number)) : std::nullopt;
}

// Text that is not a JSON array gives an empty list. Items of another type are kept as their JSON
// text, so an array of "a" and 7 yields a and 7.
std::vector<std::string> TextsOfArray(std::string_view json)
{
    std::vector<std::string> texts;
    if (const std::optional<Json> list = Json::TryParse(json); list && list->IsArray()) {
        for (const Json& item : list->AsArray()) {
            texts.push_back(item.IsString() ? item.AsString() : item.ToString());
        }
    }
    return texts;
}

void WarnOfFailure(std::string_view message)
{
    log::Warning("error prod, use default");
    log::Warning("{}", message);
}

} // namespace

// Converted falls back on these texts too, so each must parse as the type its key is read with;
// otherwise the fallback becomes 0 or false.
RemoteConfiguration::Values KenroRemoteConfig::GetDefaults()
{
    return {
        {"TEST_AD_MODE", "false"},
        {"INTERSTITIAL_AD_TIME_INTERVAL", "60"},
        {"INTERSTITIAL_FIRST_SHOW_AT_PLACEMENT", "3"},
        {"INTERSTITIAL_AD_FREQUENCY_INTERVAL", "60"},
        {"INTERSTITIAL_AD_INTERVAL_DEPENDENCY", "OR"},
        {"RV_RESET_INT_QUEUE", "true"},
        {"INTERSTITIAL_FIRST_SHOW_TIME", "60"},
        {"INTERSTITIAL_SESSION_SHOW_TIME", "1"},
        {"REVIEW_MODE", "0"},
        {"SHOW_PRIVACY_POLICY_POPUP_ON_START", "false"},
        {"TEST_DEVICES_IDFA", "[]"},
    };
}

void KenroRemoteConfig::Initialize()
{
    KenroSdk::StartCoroutineByInstance(SetUpProcess());
}

Routine KenroRemoteConfig::SetUpProcess()
{
    KenroSdk::AddSdkLog("RemoteConfig set-up starts");
    co_await FetchAndActivate();
    KenroSdk::AddSdkLog("RemoteConfig configured and ready!");
    OnCompleteFetch();
}

Routine KenroRemoteConfig::FetchAndActivate()
{
    const Ref<RemoteConfiguration> service = RemoteConfiguration::Instance();
    const Reply<> defaults = service->SetDefaults(GetDefaults());
    co_await defaults;
    if (!defaults->IsSuccess()) {
        co_return WarnOfFailure(defaults->reason);
    }

    log::Trace("Fetching data...");
    const Reply<> fetch = service->Fetch();
    co_await fetch;
    if (fetch->outcome == Outcome::Cancelled) {
        co_return WarnOfFailure("Fetch canceled.");
    }
    if (!fetch->IsSuccess()) {
        co_return WarnOfFailure(fetch->reason.empty() ? "Fetch encountered an error."
                                                      : "Fetch failed :: " + fetch->reason);
    }

    const Reply<> activation = service->Activate();
    co_await activation;
    if (!activation->IsSuccess()) {
        WarnOfFailure(activation->reason);
    }
}

void KenroRemoteConfig::OnCompleteFetch()
{
    auto& copy = KenroSdk::RemoteConfig::Predefined::Get();
    copy.TEST_AD_MODE = GetBooleanValue("TEST_AD_MODE");
    copy.INTERSTITIAL_AD_TIME_INTERVAL = Converted("INTERSTITIAL_AD_TIME_INTERVAL", ParseTruncated);
    copy.INTERSTITIAL_FIRST_SHOW_AT_PLACEMENT = Converted("INTERSTITIAL_FIRST_SHOW_AT_PLACEMENT", ParseTruncated);
    copy.INTERSTITIAL_AD_FREQUENCY_INTERVAL = Converted("INTERSTITIAL_AD_FREQUENCY_INTERVAL", ParseTruncated);
    copy.INTERSTITIAL_AD_INTERVAL_DEPENDENCY = GetStringValue("INTERSTITIAL_AD_INTERVAL_DEPENDENCY");
    copy.RV_RESET_INT_QUEUE = GetBooleanValue("RV_RESET_INT_QUEUE");
    copy.INTERSTITIAL_FIRST_SHOW_TIME = GetIntValue("INTERSTITIAL_FIRST_SHOW_TIME");
    copy.INTERSTITIAL_SESSION_SHOW_TIME = GetIntValue("INTERSTITIAL_SESSION_SHOW_TIME");
    copy.SHOW_PRIVACY_POLICY_POPUP_ON_START = GetBooleanValue("SHOW_PRIVACY_POLICY_POPUP_ON_START");
    copy.REVIEW_MODE = IsReviewMode();
    copy.TEST_DEVICES_IDFA = TextsOfArray(GetStringValue("TEST_DEVICES_IDFA"));

    KenroSdk::AddSdkLog(copy.TEST_AD_MODE ? "TEST_AD_MODE: True" : "TEST_AD_MODE: False");
    if (copy.REVIEW_MODE) {
        KenroSdk::AddQaLog("Review Mode");
    }
    // Comes after the last field is copied, because InitProcess waits for this flag and then reads
    // the record.
    IsFetchCompleted = true;
    OnFetchCompleted();
}

bool KenroRemoteConfig::IsReviewMode()
{
    // The setting holds a version, or 0 for off. With "1.4.0 " in it and an app version of 1.4.0,
    // the trimmed texts match and the result is true.
    const std::string version = GetStringValue("REVIEW_MODE");
    return Trim(version) != "0" && Trim(version) == Trim(Device::Instance()->Info().appVersion);
}

int KenroRemoteConfig::GetIntValue(std::string_view key)
{
    return int(Converted(key, ParseLong));
}

bool KenroRemoteConfig::GetBooleanValue(std::string_view key)
{
    return Converted(key, ParseBool);
}

double KenroRemoteConfig::GetDoubleValue(std::string_view key)
{
    return Converted(key, ParseDouble);
}

std::string KenroRemoteConfig::GetStringValue(std::string_view key)
{
    return TextIn(RemoteConfiguration::Instance()->All(), key);
}

} // namespace fizz
