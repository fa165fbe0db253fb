#pragma once

namespace fizz {

class PrefabManager;

// The bubbles over the floor.
void RegisterBubbleTemplates(PrefabManager& prefabs);

} // namespace fizz
