#pragma once

#include "Engine/Physics/Collider.h"

namespace fizz {

// A zone in which the player's bird does something.
class ColliderTrigger : public Zone {
public:
    using Zone::Zone;

    Signal<> onPlayerEnter;
    Signal<> onPlayerUpdate; // In every step while the player is inside.
    Signal<> onPlayerExit;

    // Optional: the mark on the floor that shows where the zone is.
    Ref<Node> mark;
    // The player is inside while its feet stand in the zone, as they stand on the mark drawn for it, and not while
    // any of its body touches it.
    bool isByFeet = false;

    // The seconds of this visit that Dwell has counted.
    float timer = 0;

    bool HasPlayer() const { return _hasPlayer; }

    // Counts this step, and tells whether the timer has reached that many seconds.
    bool Dwell(float seconds);

private:
    void Awake() override;
    void Update() override;
    void SetHasPlayer(bool hasPlayer);

    bool _hasPlayer = false;
};

} // namespace fizz
