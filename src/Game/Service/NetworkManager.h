#pragma once

#include "Engine/Base/Signal.h"
#include "Game/Core/SceneSingleton.h"

namespace fizz {

// Watches the connection: online means that a probe was answered, and quickly. The game does not start it.
class NetworkManager : public SceneSingleton<NetworkManager> {
public:
    std::string checkUrl;
    float responseTimeThreshold = 1;

    // After every probe, and when the device loses its connection.
    Signal<bool> onNetworkOnline;

    void Init();
    bool IsInitFinish() const { return _isInitFinish; }
    bool IsOnline() const { return _isOnline; }
    void SetOnlineStatus(bool isOnline);

    void StartNetworkMonitoring();
    void StopNetworkMonitoring() { _monitor.Stop(); }
    void OnPause(bool isPaused);

private:
    void OnApplicationPause(bool isPaused) override { OnPause(isPaused); }

    Routine InitProcess();
    Routine MonitorProcess();
    Routine CheckProcess();

    RoutineHandle _monitor;
    bool _isOnline = false;
    bool _isInitFinish = false;
};

} // namespace fizz
