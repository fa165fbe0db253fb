#pragma once

#include "Engine/Base/Clock.h"
#include "Engine/Render/Drawable.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Tween/Ease.h"

namespace fizz {

// A value drawn afresh for every particle.
struct Spread {
    Spread(float both = 0) : min(both), max(both) {}
    Spread(float low, float high) : min(low), max(high) {}

    float min;
    float max;
};

// One kind of particle and how it is given off. Lengths are in the node's space, angles in degrees.
struct Emitter {
    Sprite sprite;
    std::vector<Color> colors{Color::White()}; // Each particle takes one.
    bool isAdditive = false;

    // A burst after the delay, then a steady stream for `seconds`, or for ever when it loops.
    float delay = 0;
    int burst = 0;
    float perSecond = 0;
    float seconds = 0;
    bool loops = false;

    // Particles start anywhere in this box, and fly off in a direction counted anticlockwise from the right.
    Box area;
    Spread direction{0, 360};
    Spread speed;
    Vec2 gravity{0};
    float drag = 0; // The share of its speed that a particle loses in a second.

    Spread life{1};
    Spread width{1};
    float endScale = 1; // Of the starting width, at the end of the life.
    Ease scaleEase = Ease::OutQuad;
    float fadeFrom = 0.6f; // The share of its life after which a particle fades away.
    Spread rotation;
    Spread spin;
};

// Gives off particles, from the beginning at every activation. They move with the node.
class Particles : public Drawable {
public:
    explicit Particles(std::vector<Emitter> emitters);

    TimeBase timeBase = TimeBase::Game;

    void Play();

    // Gives off no more, and lets the living end.
    void Stop() { _isEmitting = false; }

    // Until the last particle has gone.
    bool IsPlaying() const;

    // The engine calls these.
    void Advance(const Clock& clock);
    void Paint(Painter& painter) const override;

private:
    struct Particle {
        const Emitter* emitter;
        Color color;
        Vec2 position;
        Vec2 velocity;
        float width;
        float rotation;
        float spin;
        float life;
        float age = 0;
    };

    void Awake() override;
    void OnEnable() override { Play(); }

    void Emit(const Emitter& emitter);

    std::vector<Emitter> _emitters;
    std::vector<Particle> _particles;
    double _time = 0;
    bool _isEmitting = false;
};

} // namespace fizz
