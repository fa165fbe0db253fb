/*
 * Pings echo servers, writes each result to the shared context and holds the player up with popups
 * while there is no connection. Run repeats its ping until one succeeds, then starts an endless
 * periodic check. A check ends at its first successful ping; if all of its pings fail, it dims the
 * game and shows a popup.
 */
#include "Game/Service/KenroSdk/KenroOfflineChecker.h"

#include "Engine/Base/Log.h"
#include "Engine/Net/Http.h"
#include "Game/Service/KenroSdk/Context.h"
#include "Game/Service/KenroSdk/KenroSimplePopup.h"
#include "Platform/Settings.h"

namespace fizz {
namespace {

constexpr float PingTimeout = 5;
constexpr float RetryPause = 0.1f;
constexpr int PingsPerCheck = 3;
constexpr int MaxFailedChecks = 4;

bool IsOffline()
{
    return KenroSdk::Context::Get().IsOffline();
}

} // namespace

Routine KenroOfflineChecker::Run(float pingInterval)
{
    _pingInterval = pingInterval;
    co_await Ping();
    while (IsOffline()) {
        co_await KenroSimplePopup::ShowFromResourceTask(KenroTemplate::CheckInternet);
        co_await WaitRealSeconds(RetryPause);
        co_await Ping();
    }
    KenroSdk::StartCoroutineByInstance(RepeatPingCoroutine());
}

Routine KenroOfflineChecker::RepeatPingCoroutine()
{
    while (true) {
        co_await WaitSeconds(_pingInterval);
        co_await PingCheckCoroutine();
    }
}

Routine KenroOfflineChecker::PingCheckCoroutine()
{
    for (int i = 0; i < PingsPerCheck; ++i) {
        co_await Ping();
        log::Trace("KenroOfflineChecker :: IsOffline = {}", IsOffline() ? "True" : "False");
        if (!IsOffline()) {
            _offlineCounter = 0;
            co_return ShowDim(false);
        }
    }

    ShowDim(true);
    // The first four failed checks in a row lead to another check; the fifth, as 5 > 4, asks for a
    // restart and then quits.
    if (++_offlineCounter > MaxFailedChecks) {
        co_await KenroSimplePopup::ShowFromResourceTask(KenroTemplate::RestartPlease);
        Engine::Get().RequestQuit();
    } else {
        co_await KenroSimplePopup::ShowFromResourceTask(KenroTemplate::CheckInternet);
        // Follows the popup at once, without waiting for the ping interval.
        KenroSdk::StartCoroutineByInstance(PingCheckCoroutine());
    }
}

Routine KenroOfflineChecker::Ping()
{
    const std::vector<std::string>& servers = KenroSdk::SdkConfigs().echoServers;
    // An empty list would make the remainder below divide by zero.
    if (servers.empty()) {
        throw std::logic_error("The SDK's settings name no echo server");
    }
    // With two servers, the first three pings go to 0, 1 and 0.
    const HttpCall call = HttpClient::Instance().Send(
        {.method = HttpMethod::Head, .url = servers[_pingCount++ % servers.size()], .timeout = PingTimeout});
    co_await call;
    KenroSdk::Context::Get().SetOffline(!call.Response().IsSuccess());
}

bool KenroOfflineChecker::IsDimShown() const
{
    return _dim && _dim->IsActive();
}

void KenroOfflineChecker::ShowDim(bool isShown)
{
    // Placed when first needed, then kept and only switched on and off.
    if (isShown && !_dim) {
        _dim = KenroSdk::Place(KenroTemplate::Dim);
    }
    if (_dim) {
        _dim->SetActive(isShown);
    }
}

} // namespace fizz
