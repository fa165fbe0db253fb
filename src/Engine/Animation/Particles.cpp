/*
 * Gives off, moves and paints short-lived particles for a list of emitters. Play clears everything
 * and restarts the time; each Advance then moves and removes the living before it adds new ones,
 * and Paint derives size and opacity from a particle's age alone. Particles point at their emitter
 * for what they share and keep only what was drawn for them.
 */
#include "Engine/Animation/Particles.h"

#include "Engine/Animation/AnimationRunner.h"
#include "Engine/Engine.h"
#include "Engine/Render/Painter.h"

#include <cmath>

namespace fizz {
namespace {

// How many particles an emitter has given off by that time.
int64_t CountBy(const Emitter& emitter, double time)
{
    const double running = time - emitter.delay;
    if (running <= 0) {
        return 0;
    }
    // The total is rounded down, not each step's share, so fractions are not lost: at 10 a second
    // and steps of 0.04 s the totals run 0, 0, 1. The burst counts in full as soon as the delay
    // has passed.
    return emitter.burst +
           int64_t(emitter.perSecond * (emitter.loops ? running : std::min<double>(running, emitter.seconds)));
}

} // namespace

Particles::Particles(std::vector<Emitter> emitters) : _emitters(std::move(emitters)) {}

void Particles::Awake()
{
    Engine::Get().animation().particles.Add(*this);
}

void Particles::Play()
{
    _particles.clear();
    _time = 0;
    _isEmitting = true;
}

bool Particles::IsPlaying() const
{
    return IsRunning() && (_isEmitting || !_particles.empty());
}

void Particles::Advance(const Clock& clock)
{
    const float delta = clock.Delta(timeBase);
    for (Particle& particle : _particles) {
        particle.age += delta;
        // Velocity changes before position, so gravity and drag already tell in this step's
        // movement.
        particle.velocity += (particle.emitter->gravity - particle.velocity * particle.emitter->drag) * delta;
        particle.position += particle.velocity * delta;
        particle.rotation += particle.spin * delta;
    }
    // Done before emitting, so new particles are first painted at age 0, where they started.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });

    if (!_isEmitting) {
        return;
    }
    const double before = std::exchange(_time, _time + delta);
    for (const Emitter& emitter : _emitters) {
        // What is due is the difference between two totals, so a long step gives off all that it
        // covers.
        for (int64_t due = CountBy(emitter, _time) - CountBy(emitter, before); due > 0; --due) {
            Emit(emitter);
        }
    }
    _isEmitting = std::ranges::any_of(_emitters, [this](const Emitter& emitter) {
        // At exactly the delay CountBy still gives 0, so an emitter with no length has to last
        // past that moment for its burst to come out.
        return emitter.loops || _time <= emitter.delay + emitter.seconds;
    });
}

void Particles::Emit(const Emitter& emitter)
{
    Random& random = Engine::Get().cosmeticRandom();
    const auto draw = [&](Spread spread) { return random.Range(spread.min, spread.max); };
    const float direction = Radians(draw(emitter.direction));
    // Braces evaluate in order, so moving a field changes which random draw it gets, and with it
    // the look of a seeded run.
    _particles.push_back({
        .emitter = &emitter,
        .color = random.Pick(emitter.colors),
        .position = emitter.area.min + emitter.area.Size() * Vec2{random.Value(), random.Value()},
        .velocity = Vec2{std::cos(direction), std::sin(direction)} * draw(emitter.speed),
        .width = draw(emitter.width),
        .rotation = draw(emitter.rotation),
        .spin = draw(emitter.spin),
        .life = draw(emitter.life),
    });
}

void Particles::Paint(Painter& painter) const
{
    for (const Particle& particle : _particles) {
        const Emitter& emitter = *particle.emitter;
        const float lived = particle.age / particle.life;
        const float width = particle.width * Lerp(1.f, emitter.endScale, Evaluate(emitter.scaleEase, lived));
        // With `fadeFrom` at 0.6, a particle at 0.8 of its life is half opaque: 0.2 / 0.4. With 1
        // it does not fade, and the division is not reached.
        const float opacity = lived <= emitter.fadeFrom ? 1 : (1 - lived) / (1 - emitter.fadeFrom);

        const Painter::Scope scope(painter);
        // The sprite is scaled to the wanted width, and its height follows in proportion.
        painter.Transform(Affine::Of(particle.position, particle.rotation, Vec2{width / emitter.sprite.Size().x}));
        painter.SetAdditive(emitter.isAdditive);
        painter.Fade(opacity);
        painter.DrawSprite(emitter.sprite, emitter.sprite.Bounds(), particle.color);
    }
}

} // namespace fizz
