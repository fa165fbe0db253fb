#pragma once

#include "Engine/Base/Math.h"
#include "Engine/Base/Signal.h"
#include "Engine/Scene/Component.h"

namespace fizz {

// A circle or a convex polygon of up to eight corners, in its node's space.
struct Shape {
    static Shape Circle(float radius, Vec2 centre = {}) { return {{centre}, radius}; }
    static Shape Rectangle(Vec2 size, Vec2 centre = {});

    std::vector<Vec2> points; // The corners, or the circle's centre.
    float radius = 0;
};

// A shape that point queries find. Nothing collides in the sense of being pushed back.
class Collider : public Component {
public:
    explicit Collider(Shape localShape) : shape(std::move(localShape)) {}

    Shape shape;

    // The box around the shape in the world.
    Box Bounds() const;
    bool Contains(Vec2 worldPoint) const;
    bool Overlaps(const Collider& other) const;

protected:
    void Awake() override;

private:
    friend class Physics;

    // Bounds() as the zones' pass of this step last saw it, while nothing has moved since.
    const Box& StepBounds(uint64_t step) const;
    bool StepOverlaps(const Collider& other, uint64_t step) const;

    mutable Box _stepBounds;
    mutable uint64_t _boundsStep = 0;
    mutable uint64_t _boundsPlacement = 0;
};

// A collider that zones notice. It is moved by its node's position.
class Body : public Collider {
public:
    Body(Shape localShape, std::string bodyTag) : Collider(std::move(localShape)), tag(std::move(bodyTag)) {}

    std::string tag;

private:
    friend class Physics;
    friend class Zone;

    void Awake() override;
    void OnDisable() override;

    int _zonesHolding = 0; // Most bodies are in no zone, and need not be looked for in each.
};

// A collider that reports the bodies in it. Switching either off raises exit at once; a zone switched on around a body
// raises enter in the next step.
class Zone : public Collider {
public:
    using Collider::Collider;

    Signal<Body&> onEnter;
    Signal<Body&> onStay; // In every step after the one of entering.
    Signal<Body&> onExit;

    bool Holds(const Body& body) const;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    friend class Physics;

    void Admit(Body& body);
    void Release(Body& body);

    std::vector<Ref<Body>> _inside;
};

} // namespace fizz
