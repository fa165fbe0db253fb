#pragma once

#include "Engine/Base/Math.h"

#include <string>

namespace fizz {

class BirdBody;
class BirdBodyManager;
class Chaser;
class Node;
class Player;
class PrefabManager;

// The bodies, the vehicles, the customer and the footprint.
void RegisterCharacterTemplates(PrefabManager& prefabs);

Player& BuildPlayer(Node& parent);

// Gives a walker all that every walker has: an animator, a stack, a Body with that tag, and the holder of its body.
BirdBodyManager& BuildWalker(Chaser& walker, std::string tag);

// The player's bird for a screen, idling and ready to be dressed. It stands at that point of the parent, and is about
// that many pixels tall; its animator is on the node above the body.
BirdBody& BuildBirdPreview(Node& parent, Vec2 feet, float height);

} // namespace fizz
