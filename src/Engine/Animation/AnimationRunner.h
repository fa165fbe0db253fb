#pragma once

#include "Engine/Base/Clock.h"
#include "Engine/Scene/Roster.h"

namespace fizz {

class Animator;

// Moves the running animators on.
struct AnimationRunner {
    Roster<Animator> animators;

    void Step(const Clock& clock);
};

} // namespace fizz
