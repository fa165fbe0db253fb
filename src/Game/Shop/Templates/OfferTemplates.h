#pragma once

namespace fizz {

class PopupManager;
class PrefabManager;
class UIManager;

// Step packages and timed groups.
void RegisterOfferTemplates(PrefabManager& prefabs);

// RouletteTemplate.cpp
void BuildRoulettePopup(PopupManager& popups);

// ShopButtons.cpp: the offers' and the banks' buttons, in the places that the HUD has for them.
void BuildShopButtons(UIManager& ui);
void RegisterShopButtons(PrefabManager& prefabs);

} // namespace fizz
