#pragma once

#include "Engine/Scene/Component.h"

namespace fizz {

class SpriteRenderer;

// A footprint, which fades and goes back to the pool KEY_Effect_Sprite.
class DecalEffect : public Component {
public:
    Ref<SpriteRenderer> sprite;

    // Starts its life, or starts it again.
    void StartDecal(float duration);

private:
    Routine LifeProcess(float duration);

    RoutineHandle _timerRoutine;
};

} // namespace fizz
