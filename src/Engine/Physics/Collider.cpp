/*
 * Places shapes in the world, tests them against each other with Box2D's distance query, and
 * enters colliders in the rosters of Physics. Overlap tests compare boxes first and run the exact
 * query only when those meet. Zones record the bodies inside them, and each change to that record
 * also adjusts the body's own count of zones.
 */
#include "Engine/Physics/Collider.h"

#include "Engine/Engine.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/Node.h"

#include <box2d/b2_distance.h>

namespace fizz {
namespace {

float WorldRadius(const Collider& collider)
{
    // Scales by the length of the node's x axis alone, so a circle stays a circle under uneven
    // scaling.
    return collider.shape.radius == 0 ? 0 : collider.shape.radius * glm::length(collider.node().World().x);
}

// A shape in the world, as Box2D's distance query takes it. Unlike its polygon type, this may be mirrored or flat.
class WorldShape {
public:
    explicit WorldShape(Vec2 point) : _count(1) { _points[0] = {point.x, point.y}; }

    explicit WorldShape(const Collider& collider) : _radius(WorldRadius(collider))
    {
        for (const Vec2 point : collider.shape.points) {
            const Vec2 world = collider.node().World() * point;
            // The bounds check throws for a shape with more corners than Box2D's maximum.
            _points.at(_count++) = {world.x, world.y};
        }
    }

    bool Touches(const WorldShape& other) const
    {
        b2DistanceInput input;
        input.proxyA.Set(_points.data(), _count, _radius);
        input.proxyB.Set(other._points.data(), other._count, other._radius);
        input.transformA.SetIdentity();
        input.transformB.SetIdentity();
        input.useRadii = true;

        b2SimplexCache cache{};
        b2DistanceOutput output;
        b2Distance(&output, &cache, &input);
        // The distance is between the outlines, radii included, and 0 on overlap. The tolerance
        // lets shapes that just meet count as touching.
        return output.distance < 1e-4f;
    }

private:
    std::array<b2Vec2, b2_maxPolygonVertices> _points;
    int _count = 0;
    float _radius = 0;
};

} // namespace

Shape Shape::Rectangle(Vec2 size, Vec2 centre)
{
    const Box box = Box::Around(centre, size);
    return {{box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}}};
}

Box Collider::Bounds() const
{
    const Affine& world = node().World();
    // Starting from a real corner keeps the world's origin out of the box. A shape without points
    // throws here.
    Box bounds = Box::Around(world * shape.points.at(0), {});
    for (const Vec2 point : shape.points) {
        const Vec2 corner = world * point;
        bounds = {glm::min(bounds.min, corner), glm::max(bounds.max, corner)};
    }
    return bounds.Grown(WorldRadius(*this));
}

bool Collider::Contains(Vec2 worldPoint) const
{
    return WorldShape(*this).Touches(WorldShape(worldPoint));
}

bool Collider::Overlaps(const Collider& other) const
{
    return Bounds().Overlaps(other.Bounds()) && WorldShape(*this).Touches(WorldShape(other));
}

const Box& Collider::StepBounds(uint64_t step) const
{
    const uint64_t placement = Node::PlacementVersion();
    // The placement version belongs to all nodes together, so a change to it refreshes each box on
    // its next use, even within a step.
    if (_boundsStep != step || _boundsPlacement != placement) {
        _stepBounds = Bounds();
        _boundsStep = step;
        _boundsPlacement = placement;
    }
    return _stepBounds;
}

bool Collider::StepOverlaps(const Collider& other, uint64_t step) const
{
    return StepBounds(step).Overlaps(other.StepBounds(step)) && WorldShape(*this).Touches(WorldShape(other));
}

void Collider::Awake()
{
    Engine::Get().physics()._colliders.Add(*this);
}

void Body::Awake()
{
    Collider::Awake();
    Engine::Get().physics()._bodies.Add(*this);
}

void Body::OnDisable()
{
    Engine::Get().physics().ReleaseEverywhere(*this);
}

bool Zone::Holds(const Body& body) const
{
    return std::ranges::find(_inside, &body, &Ref<Body>::Get) != _inside.end();
}

void Zone::Awake()
{
    Collider::Awake();
    Engine::Get().physics()._zones.Add(*this);
}

void Zone::OnDisable()
{
    // The list is emptied before any handler runs, so a handler finds the zone already empty and
    // cannot disturb the loop.
    for (const Ref<Body>& body : std::exchange(_inside, {})) {
        if (body) {
            --body->_zonesHolding;
            onExit(*body);
        }
    }
}

void Zone::Admit(Body& body)
{
    if (Holds(body)) {
        onStay(body);
    } else {
        // Recorded before the signal, so a handler that switches the body off gets a matching
        // exit.
        _inside.emplace_back(body);
        ++body._zonesHolding;
        onEnter(body);
    }
}

void Zone::Release(Body& body)
{
    // A body that is not inside raises no exit, which lets ReleaseEverywhere ask every zone.
    if (const auto erased = std::erase_if(_inside, [&](const Ref<Body>& inside) { return inside.Get() == &body; });
        erased > 0) {
        body._zonesHolding -= int(erased);
        onExit(body);
    }
}

} // namespace fizz
