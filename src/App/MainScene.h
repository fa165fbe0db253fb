#pragma once

namespace fizz {

class Node;

// The game's one scene: the camera, the managers, the player's bird and the HUD. It boots in its first step.
Node& BuildMainScene(Node& root);

} // namespace fizz
