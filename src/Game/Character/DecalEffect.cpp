#include "Game/Character/DecalEffect.h"

#include "Engine/Render/SpriteRenderer.h"
#include "Game/Core/PrefabManager.h"

namespace fizz {

void DecalEffect::StartDecal(float duration)
{
    _timerRoutine.Stop();
    _timerRoutine = StartRoutine(LifeProcess(duration));
}

Routine DecalEffect::LifeProcess(float duration)
{
    for (float left = duration; left > 0; left -= DeltaTime()) {
        sprite->color.a = std::min(2 * left / duration, 1.f);
        co_await NextFrame();
    }
    PrefabManager::Instance()->KillPrefab(KEY_Effect_Sprite, node());
}

} // namespace fizz
