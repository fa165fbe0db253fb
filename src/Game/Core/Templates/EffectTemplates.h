#pragma once

namespace fizz {

class PrefabManager;

// One template for every VFX_Type.
void RegisterEffectTemplates(PrefabManager& prefabs);

} // namespace fizz
