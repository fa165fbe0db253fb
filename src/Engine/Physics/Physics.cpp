#include "Engine/Physics/Physics.h"

#include "Engine/Scene/Node.h"

namespace fizz {

std::vector<Ref<Collider>> Physics::CollidersAt(Vec2 point)
{
    std::vector<Ref<Collider>> hits;
    _colliders.ForEach([&](Collider& collider) {
        if (collider.Contains(point)) {
            hits.emplace_back(collider);
        }
    });
    std::ranges::stable_sort(hits, {}, [](const Ref<Collider>& hit) { return hit->node().Z(); });
    return hits;
}

// A body leaves its old zones before it enters new ones, so that what an exit undoes is never the newer zone's doing.
void Physics::Step()
{
    _colliders.Prune();
    _bodies.Prune();
    _zones.Prune();

    // Most pairs are far apart, so each box is worked out once, and again only after a handler has moved something.
    const uint64_t step = ++_step;
    _bodies.ForEach([&](Body& body) {
        if (body._zonesHolding > 0) {
            _zones.ForEach([&](Zone& zone) {
                if (zone.Holds(body) && !zone.StepOverlaps(body, step)) {
                    zone.Release(body);
                }
            });
        }
        _zones.ForEach([&](Zone& zone) {
            if (body.IsRunning() && zone.StepOverlaps(body, step)) {
                zone.Admit(body);
            }
        });
    });
}

void Physics::ReleaseEverywhere(Body& body)
{
    _zones.ForEach([&](Zone& zone) { zone.Release(body); });
}

} // namespace fizz
