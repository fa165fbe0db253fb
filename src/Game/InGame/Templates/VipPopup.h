#pragma once

namespace fizz {

class Node;
class PopupManager;
class PrefabManager;

// The VIP's order screen, and the tile of its stock.
void BuildVipPopup(PopupManager& popups);
void RegisterVipTemplates(PrefabManager& prefabs);

Node& BuildVipPortrait(Node& parent);

} // namespace fizz
