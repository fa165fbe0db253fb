#pragma once

namespace fizz {

class PrefabManager;

// The three lessons of the first stage, the guard's card, and the step tutorial's popup and arrow.
void RegisterTutorialTemplates(PrefabManager& prefabs);

} // namespace fizz
