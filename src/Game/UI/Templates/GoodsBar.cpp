/*
 * Builds the counters for money and gems, their doubles for popups and the icons that fly. The HUD
 * sets its two counters in a row, while a popup's counters are pinned one by one. Both ways use
 * the same corner, widths and gap, and they must go on doing so for the doubles to cover the HUD's
 * own.
 */
#include "Game/UI/Templates/GoodsBar.h"

#include "Game/Core/EffectManager.h"
#include "Game/UI/Hud/EarnGoods.h"
#include "Game/UI/Hud/GoodsElement.h"
#include "Game/UI/Hud/UIManager.h"
#include "Game/UI/Kit/Kit.h"

namespace fizz {
namespace {

constexpr Vec2 BarCorner{24, -22};
constexpr float BarGap = 20;
constexpr float MoneyWidth = 240;
constexpr float GemsWidth = 220;
constexpr int FlyingIconCount = 40;

// The finger gets more room than the picture takes.
Button& AddPlus(GoodsElement& counter, std::string name)
{
    Node& plus = kit::Area(counter, std::move(name), {44, 58});
    kit::Icon(plus, "Button_Plus", 42);
    return kit::Tappable(plus);
}

void AddCheats(Node& bar, GoodsElement& counter)
{
    // The order here fixes the index of each button in cheatButtons, which needs room for all
    // five.
    constexpr std::array Icons{"UI_Icon_Money", "UI_Icon_Dia", "UI_Icon_Arrow_Right", "UI_Icon_Arrow_Next", "Map_Pin"};
    Node& row = kit::Pin(kit::Row(bar, {.name = "Cheats", .gap = 8}), Anchor::Centre, {0, 360});
    for (size_t i = 0; i < Icons.size(); ++i) {
        counter.cheatButtons[i] = kit::Hidden(kit::Tile(row, Icons[i], {.name = Icons[i], .size = {76, 76}}).button);
    }
}

} // namespace

GoodsElement& BuildGoodsElement(Node& parent, float width)
{
    const auto wallet = kit::Wallet(parent, "", width);
    // The component sits on the wallet's own node, so pinning or naming the counter acts on the
    // whole pill.
    auto& counter = wallet.node().Add<GoodsElement>();
    counter.goodsIcon = wallet.icon;
    counter.goodsText = wallet.text;
    return counter;
}

GoodsElement& BuildMoneyOverHud(Node& popup)
{
    return kit::Pin(BuildGoodsElement(popup, MoneyWidth), Anchor::TopLeft, BarCorner);
}

GoodsElement& BuildGemsOverHud(Node& popup)
{
    // Starts where the money counter and the gap end: 24 + 240 + 20 = 284, at the same height.
    return kit::Pin(BuildGoodsElement(popup, GemsWidth), Anchor::TopLeft, BarCorner + Vec2{MoneyWidth + BarGap, 0});
}

void BuildGoodsBar(UIManager& ui)
{
    Node& bar = kit::Layer(*ui.hudTop, "Goods");
    ui.goodsObject = bar;
    Node& row = kit::Pin(kit::Row(bar, {.name = "Counters", .gap = BarGap}), Anchor::TopLeft, BarCorner);
    ui.moneyElement = kit::Named(BuildGoodsElement(row, MoneyWidth), "Money");
    ui.gemElement = kit::Named(BuildGoodsElement(row, GemsWidth), "Gems");
    // The plus buttons are built inside the counters, so both counters have to exist by now.
    ui.moneyShopButton = AddPlus(*ui.moneyElement, "MoneyShop");
    ui.gemShopButton = AddPlus(*ui.gemElement, "GemShop");
    AddCheats(bar, *ui.moneyElement);
}

void BuildFlyingIcons(UIManager& ui, EffectManager& effects)
{
    // All the icons are made in advance, hidden and without a sprite, and the effects take them
    // from this list.
    for (int i = 0; i < FlyingIconCount; ++i) {
        // They hang under frontPopupTransform and not under hudTop, where the counters are.
        Image& picture = kit::Hidden(kit::Named(kit::Icon(*ui.frontPopupTransform, "", 62), "FlyingIcon"));
        auto& icon = picture.node().Add<EarnGoods>();
        icon.goodsIcon = picture;
        icon.spreadTime = 0.4f;
        icon.moveTime = 0.6f;
        effects.earnGoodsEffects.emplace_back(icon);
    }
}

} // namespace fizz
