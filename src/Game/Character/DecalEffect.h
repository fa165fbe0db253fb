#pragma once

#include "Engine/Scene/Component.h"

namespace fizz {

// A footprint, which lies for a while and goes back to the pool KEY_Effect_Sprite.
class DecalEffect : public Component {
public:
    // Starts its life, or starts it again.
    void StartDecal(float duration);

private:
    Routine LifeProcess(float duration);

    RoutineHandle _timerRoutine;
};

} // namespace fizz
