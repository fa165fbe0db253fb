/*
 * Starts the cloud's services and keeps the remote values, with one State shared by all functions.
 * Init checks the dependencies, then the values are fetched, activated and copied, each step
 * starting from the answer to the one before. A failure at the check or the fetch goes straight to
 * Finish(false), so a caller waiting for IsInitFinish is not held up by it. The getters read the
 * copy and never wait.
 */
#include "Game/Service/FirebaseManager.h"

#include "Engine/Base/Log.h"
#include "Engine/Base/Parse.h"
#include "Game/Service/LocalManager.h"
#include "Game/Service/LogManager.h"
#include "Platform/Accounts.h"
#include "Platform/Analytics.h"
#include "Platform/Cloud.h"
#include "Platform/CrashReports.h"
#include "Platform/Device.h"
#include "Platform/RemoteConfiguration.h"

namespace fizz::FirebaseManager {
namespace {

// Two-letter ISO country codes in capitals: the European Union and also Iceland, Liechtenstein,
// Norway, Great Britain and Switzerland. IsEuropeRegion compares whole strings, so a new entry
// must be in capitals too.
constexpr std::string_view EuropeanCountries[] = {"AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE",
                                                  "GR", "HU", "IE", "IT", "LV", "LT", "LU", "MT", "NL", "PL", "PT",
                                                  "RO", "SK", "SI", "ES", "SE", "IS", "LI", "NO", "GB", "CH"};

struct State : Object {
    bool hasApp = false;
    bool isInitFinish = false;
    bool isLogin = false;
    RemoteConfiguration::Values remoteConfigs;
    std::optional<log::Listener> errorListener;
};

State& TheState()
{
    return Engine::Get().Shared<State>();
}

// Sets both flags together, so that whoever sees IsInitFinish can read the outcome from
// IsFirebaseLogin. Values from an earlier fetch stay in place when a later one fails.
void Finish(bool isLogin)
{
    TheState().isInitFinish = true;
    TheState().isLogin = isLogin;
}

void OnDependenciesChecked(const Answer<>& check)
{
    if (!check.IsSuccess()) {
        log::Warning("The cloud's services are not available: {}", check.reason);
        return Finish(false);
    }
    // Set before the two calls below, so that code run from them already finds IsFirebaseInit
    // true. It stays true when the fetch fails; services without remote values are a normal state.
    TheState().hasApp = true;
    LogManager::Init();
    FetchRemote();
}

void OnFetched(const Answer<>& fetch)
{
    if (!fetch.IsSuccess()) {
        log::Warning("The remote values could not be fetched: {}", fetch.reason);
        return Finish(false);
    }
    RemoteConfiguration::Instance()->Activate().Then(&TheState(), [] {
        // The copy is made only after activation, and Finish comes last, so the values are in
        // place once IsInitFinish gives true.
        TheState().remoteConfigs = RemoteConfiguration::Instance()->All();
        Finish(true);
    });
}

void SetupBasicCustomKeys(CrashReports& reports)
{
    const DeviceInfo& device = Device::Instance()->Info();
    reports.SetCustomKey("app_version", device.appVersion);
    reports.SetCustomKey("device_model", device.model);
    reports.SetCustomKey("operating_system", device.operatingSystem);
    reports.SetCustomKey("system_memory_mb", std::to_string(device.systemMemoryMb));
    reports.SetCustomKey("graphics_memory_mb", std::to_string(device.graphicsMemoryMb));
}

void HandleLogMessage(log::Level level, std::string_view message)
{
    // Only errors are passed on; the other levels never reach the crash reports.
    if (const auto reports = CrashReports::Instance(); reports && level == log::Level::Error) {
        reports->RecordError(fmt::format("[Game] {}", message));
    }
}

} // namespace

void Init()
{
    if (const auto cloud = Cloud::Instance()) {
        cloud->CheckDependencies().Then(&TheState(), OnDependenciesChecked);
    } else {
        Finish(false);
    }
}

void FetchRemote()
{
    RemoteConfiguration::Instance()->Fetch().Then(&TheState(), OnFetched);
}

void ReleaseApp()
{
    // The exchange clears the flag as it reads it, so a second call does nothing, nor does one
    // before the check has succeeded.
    if (std::exchange(TheState().hasApp, false)) {
        Cloud::Instance()->Release();
    }
}

bool IsInitFinish()
{
    return TheState().isInitFinish;
}

bool IsFirebaseInit()
{
    return TheState().hasApp;
}

bool IsFirebaseLogin()
{
    return TheState().isLogin;
}

std::string getRemoteValueStr(std::string_view key)
{
    const auto found = TheState().remoteConfigs.find(key);
    return found != TheState().remoteConfigs.end() ? found->second : "";
}

int getRemoteValueInt(std::string_view key)
{
    // The string alone cannot tell an absent key from one with an empty value, so the key is
    // looked up first: -1 means absent, 0 can also mean unreadable.
    return TheState().remoteConfigs.contains(key) ? ParseInt(getRemoteValueStr(key)).value_or(0) : -1;
}

bool getRemoteValueBool(std::string_view key)
{
    return ParseBool(getRemoteValueStr(key)).value_or(false);
}

void LogEvent(std::string_view name, const Parameters& parameters)
{
    if (const auto analytics = Analytics::Instance()) {
        analytics->LogEvent(name, parameters);
    }
}

void InitializeCrashlytics()
{
    CrashReports& reports = *CrashReports::Instance();
    reports.SetUncaughtIsFatal(true);
    reports.SetCollectionEnabled(!IsEuropeRegion());
    const std::optional<Account> account = Accounts::Instance()->Current();
    // A guest's id comes from the clock and is not stored, so it is made anew at each call and
    // does not tie two runs together.
    reports.SetUserId(account ? account->id : fmt::format("guest_{}", Engine::Get().clock().Now().Ticks()));
    SetupBasicCustomKeys(reports);
    // The listener comes last, once the user and device are known to the reports. Emplacing
    // replaces an earlier one, so only one is held.
    TheState().errorListener.emplace(HandleLogMessage);
}

bool IsEuropeRegion()
{
    const std::string country = ToUpper(LocalManager::LocalData());
    return country.empty() || std::ranges::count(EuropeanCountries, country) > 0;
}

bool RequiresGDPRCompliance()
{
    return IsEuropeRegion();
}

} // namespace fizz::FirebaseManager
