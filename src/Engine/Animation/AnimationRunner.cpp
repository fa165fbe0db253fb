#include "Engine/Animation/AnimationRunner.h"

#include "Engine/Animation/Animator.h"

namespace fizz {

void AnimationRunner::Step(const Clock& clock)
{
    animators.Prune();
    animators.ForEach([&](Animator& animator) { animator.Advance(clock); });
}

} // namespace fizz
