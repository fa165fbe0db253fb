#pragma once

namespace fizz {

class PrefabManager;

// The staff bird and the guard.
void RegisterStaffTemplates(PrefabManager& prefabs);

} // namespace fizz
