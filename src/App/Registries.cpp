#include "App/Registries.h"

#include "Game/Core/PrefabManager.h"
#include "Game/Core/SoundManager.h"
#include "Game/Core/Templates/EffectTemplates.h"

namespace fizz {

void RegisterAssets()
{
    SoundManager::Register();

    PrefabManager& prefabs = PrefabManager::Register();
    RegisterEffectTemplates(prefabs);
}

} // namespace fizz
