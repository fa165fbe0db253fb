#pragma once

#include "Engine/Base/Ref.h"
#include "Engine/Routine/Routine.h"

namespace fizz {

class Node;

// Insists on a connection, by pinging the echo servers in turn. Every result goes to the context's IsOffline.
class KenroOfflineChecker {
public:
    // Ends only once a ping has succeeded, and leaves the periodic check running.
    Routine Run(float pingInterval);

    // While the periodic check finds no connection, the dim lies over the game and takes its taps.
    bool IsDimShown() const;

private:
    Routine RepeatPingCoroutine();
    Routine PingCheckCoroutine();
    Routine Ping();
    void ShowDim(bool isShown);

    float _pingInterval = 0;
    size_t _pingCount = 0;
    int _offlineCounter = 0; // Failed checks in a row.
    Ref<Node> _dim;
};

} // namespace fizz
