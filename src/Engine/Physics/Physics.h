#pragma once

#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Roster.h"

namespace fizz {

// Tells the zones about the bodies, and answers queries.
class Physics {
public:
    // The running colliders under a point of the world, the frontmost first.
    std::vector<Ref<Collider>> CollidersAt(Vec2 point);

    void Step();

private:
    friend class Collider;
    friend class Body;
    friend class Zone;

    void ReleaseEverywhere(Body& body);

    Roster<Collider> _colliders;
    Roster<Body> _bodies;
    Roster<Zone> _zones;
    uint64_t _step = 0;
};

} // namespace fizz
