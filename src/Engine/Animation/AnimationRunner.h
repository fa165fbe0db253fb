#pragma once

#include "Engine/Base/Clock.h"
#include "Engine/Scene/Roster.h"

namespace fizz {

class Animator;
class Particles;

// Moves the running animators and particles on.
struct AnimationRunner {
    Roster<Animator> animators;
    Roster<Particles> particles;

    void Step(const Clock& clock);
};

} // namespace fizz
