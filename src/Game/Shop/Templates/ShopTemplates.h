#pragma once

namespace fizz {

class PopupManager;
class PrefabManager;

// The shop screen, its items and the packages' screens.
void BuildShopPopup(PopupManager& popups);
void RegisterShopTemplates(PrefabManager& prefabs);

} // namespace fizz
