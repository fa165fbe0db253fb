/*
 * Prunes each roster just before walking it, and moves animators on before particles, both by the
 * same clock.
 */
#include "Engine/Animation/AnimationRunner.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Particles.h"

namespace fizz {

void AnimationRunner::Step(const Clock& clock)
{
    animators.Prune();
    animators.ForEach([&](Animator& animator) { animator.Advance(clock); });
    particles.Prune();
    particles.ForEach([&](Particles& system) { system.Advance(clock); });
}

} // namespace fizz
