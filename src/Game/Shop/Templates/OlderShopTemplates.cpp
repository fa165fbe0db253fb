/*
 * Builds the daily store and the savings bank. Each builder returns the popup's root node and
 * leaves in its component the references to the parts whose content changes. The repeated parts,
 * tiles and marks, come from helpers and are stored in the order they are built.
 */
#include "Game/Shop/Templates/OlderShopTemplates.h"

#include "Game/Costume/Templates/CostumePieces.h"
#include "Game/Shop/Older/PopupDailyStore.h"
#include "Game/Shop/Older/PopupMeowBank.h"
#include "Game/Text/OlderShop.h"

namespace fizz {
namespace {

constexpr int DailyItemCount = 9;
constexpr float DailyTileSize = 128;

DailyShopItemElement& BuildDailyItem(Node& grid, int position)
{
    Node& panel = kit::Panel(grid, {.name = fmt::format("Item{}", position), .gap = 6, .padding = 12});
    auto& item = panel.Add<DailyShopItemElement>();
    // The tile has two slots of equal size, one for items and one for costumes. The costume's
    // starts hidden, so the tile keeps its shape when one replaces the other.
    item.itemSlot = kit::Slot(panel, DailyTileSize);
    kit::Hidden(*item.itemSlot->itemQuantityText); // The line below says it.
    item.costumeSlot = kit::Hidden(BuildCostumeSlot(panel, "Costume", DailyTileSize));
    item.quantityText = kit::Label(panel, {}, {.font = kit::font::Small});
    item.buyButton = kit::Button(panel, {}, {.name = "Buy", .size = Vec2{168, 68}, .icon = "UI_Icon_Dia"});

    const auto tag = kit::PinCentre(kit::Badge(panel, {}, kit::color::Coral), Anchor::TopRight, {-38, -14});
    // The node is kept beside the text, so that the whole tag can be hidden and not just its
    // words.
    item.saleTag = tag.node();
    item.saleText = tag.text;
    return item;
}

PopupMeowBank::Mark BuildMark(Node& bar)
{
    Image& gem = kit::PinCentre(kit::Icon(bar, "UI_Icon_Dia", 52), Anchor::Left);
    // The amount is a child of the gem, so moving the gem's rect carries it along. All marks start
    // at the bar's left end, and the popup has to spread them.
    return {gem.rect(), kit::PinCentre(kit::Label(gem, {}, {.font = kit::font::Small}), Anchor::Bottom, {0, -18})};
}

} // namespace

Node& BuildDailyStore(Node& parent)
{
    auto [popup, body] = kit::Popup<PopupDailyStore>(parent, "DailyStore", Text::DailyStoreTitle);
    // The popup's root may have a CanvasGroup already; it must not get a second one.
    popup.canvasGroup = popup.node().GetOrAdd<CanvasGroup>();

    Node& renewal = kit::Row(body, {.name = "Renewal", .gap = 12});
    kit::Label(renewal, Text::DailyStoreRenews, {.font = kit::font::Small, .color = kit::color::Muted});
    popup.resetTimeText = kit::Amount(renewal, "UI_Icon_Clock", {}, {.font = kit::font::Small}).text;

    Node& grid = kit::Grid(body, {.cell = {0, 270}, .columns = 3, .gap = 12});
    // Nine tiles in three columns make three rows. "Item1" is element 0.
    for (int position = 1; position <= DailyItemCount; ++position) {
        popup.dailyShopItemElements.emplace_back(BuildDailyItem(grid, position));
    }
    return popup.node();
}

Node& BuildSavingsBank(Node& parent)
{
    auto [popup, body] = kit::Popup<PopupMeowBank>(parent, "SavingsBank", Text::SavingsTitle);
    Node& stand = kit::Area(body, "Stand", {340, 270});
    kit::Rays(stand, 330);
    kit::Icon(stand, "Savings_Pig", Vec2{300, 260});
    popup.bankCountText = kit::Amount(body, "UI_Icon_Dia", {}, {.font = kit::font::Huge}).text;
    kit::Note(body, Text::SavingsNote);

    // The deepest padding, 58, makes room for the amounts that hang below the gauge.
    Node& panel = kit::Panel(body, {.name = "Marks", .padding = Padding{20, 32, 20, 58}});
    const auto gauge = kit::Gauge(panel, {.size = {500, 30}, .fill = "Gauge_Coral"});
    popup.progressBarImage = gauge.fill;
    // Taken by reference, so that the marks are written into the popup itself; their number
    // follows its declaration.
    for (PopupMeowBank::Mark& mark : popup.marks) {
        mark = BuildMark(gauge.node());
    }
    popup.purchaseButton = kit::Button(body, {}, {.name = "Buy"});
    return popup.node();
}

} // namespace fizz
