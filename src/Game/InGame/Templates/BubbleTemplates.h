#pragma once

namespace fizz {

class Node;
class PrefabManager;
class ProductsBubble;

// The bubbles over the floor.
void RegisterBubbleTemplates(PrefabManager& prefabs);

// The VIP's order on a plate for the HUD, hidden.
ProductsBubble& BuildVipOrderList(Node& parent);

} // namespace fizz
