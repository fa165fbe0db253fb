/*
 * Keeps a pooled footprint for a set time and then returns its node; a restart cancels the earlier
 * countdown.
 */
#include "Game/Character/DecalEffect.h"

#include "Game/Core/PrefabManager.h"

namespace fizz {

void DecalEffect::StartDecal(float duration)
{
    _timerRoutine.Stop();
    _timerRoutine = StartRoutine(LifeProcess(duration));
}

Routine DecalEffect::LifeProcess(float duration)
{
    co_await WaitSeconds(duration);
    PrefabManager::Instance()->KillPrefab(KEY_Effect_Sprite, node());
}

} // namespace fizz
