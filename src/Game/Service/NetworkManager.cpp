/*
 * Keeps an online flag by probing checkUrl, and signals the results. Init runs one check, marks
 * itself finished and then starts the monitoring loop; pausing stops the loop and resuming starts
 * it afresh. While the flag is true, a check looks at the device's own state and sends no probe.
 */
#include "Game/Service/NetworkManager.h"

#include "Engine/Net/Http.h"
#include "Platform/Device.h"

namespace fizz {
namespace {

constexpr float CheckInterval = 3;

} // namespace

void NetworkManager::Init()
{
    _isOnline = false;
    StartRoutine(InitProcess());
}

Routine NetworkManager::InitProcess()
{
    co_await CheckProcess();
    _isInitFinish = true;
    StartNetworkMonitoring();
}

void NetworkManager::SetOnlineStatus(bool isOnline)
{
    if (std::exchange(_isOnline, isOnline) != isOnline) {
        onNetworkOnline(isOnline);
    }
}

void NetworkManager::StartNetworkMonitoring()
{
    // Stops the earlier loop first; otherwise a restart would leave two of them running.
    _monitor.Stop();
    _monitor = StartRoutine(MonitorProcess());
}

void NetworkManager::OnPause(bool isPaused)
{
    isPaused ? StopNetworkMonitoring() : StartNetworkMonitoring();
}

Routine NetworkManager::MonitorProcess()
{
    while (true) {
        co_await WaitSeconds(CheckInterval);
        co_await CheckProcess();
    }
}

// Only a device that is connected, yet not known to be online, is worth a probe.
Routine NetworkManager::CheckProcess()
{
    if (!Device::Instance()->Info().isOnline) {
        co_return SetOnlineStatus(false);
    }
    if (_isOnline) {
        co_return;
    }
    // The threshold serves as the timeout, so a slow answer counts as offline. Unlike
    // SetOnlineStatus, the lines below signal an unchanged result too.
    const HttpCall probe = HttpClient::Instance().Send({.url = checkUrl, .timeout = responseTimeThreshold});
    co_await probe;
    _isOnline = probe.Response().IsSuccess();
    onNetworkOnline(_isOnline);
}

} // namespace fizz
