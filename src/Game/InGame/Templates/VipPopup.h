#pragma once

namespace fizz {

class PopupManager;
class PrefabManager;

// The VIP's order screen, and the tile of its stock.
void BuildVipPopup(PopupManager& popups);
void RegisterVipTemplates(PrefabManager& prefabs);

} // namespace fizz
