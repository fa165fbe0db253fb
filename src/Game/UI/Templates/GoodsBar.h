#pragma once

namespace fizz {

class EffectManager;
class GoodsElement;
class Node;
class UIManager;

// A counter on a pill, for the HUD or a popup. Its SetGoods says what it counts.
GoodsElement& BuildGoodsElement(Node& parent, float width = 230);

// The same for a popup that dims the HUD: it lies exactly over the HUD's own counter.
GoodsElement& BuildMoneyOverHud(Node& popup);
GoodsElement& BuildGemsOverHud(Node& popup);

// The HUD's money and gems, and the icons that fly to them.
void BuildGoodsBar(UIManager& ui);
void BuildFlyingIcons(UIManager& ui, EffectManager& effects);

} // namespace fizz
