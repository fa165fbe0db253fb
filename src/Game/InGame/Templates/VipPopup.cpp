/*
 * Builds the VIP's order popup once, with its parts stored in the popup's fields so that their
 * texts and visibility can be changed later. Below the header come two faces: the empty one, which
 * is visible at first, and the order, which starts hidden. The stock lies outside both and so does
 * not depend on which face shows. Its tiles are made from a prefab with the same key that
 * RegisterVipTemplates registers, so that must have run before a tile is asked for.
 */
#include "Game/InGame/Templates/VipPopup.h"

#include "Game/Core/PrefabKeys.h"
#include "Game/InGame/Vip/PopupVIP.h"
#include "Game/InGame/Vip/PopupVIPCustomer.h"
#include "Game/Table/Offers.h"
#include "Game/Text/Vip.h"
#include "Game/UI/Kit/Kit.h"
#include "Game/UI/Popup/PopupManager.h"

namespace fizz {
namespace {

void BuildHeader(PopupVIPCustomer& popup, Node& body)
{
    constexpr Vec2 ButtonSize{176, 66};
    Node& card = kit::Card(body, {.sprite = kit::Surface::Warm});
    Node& portrait = kit::Area(card, "Portrait", {136, 136});
    // The rays start hidden and are added before the medallion, so that they belong behind it.
    popup.orderCompleteEffect = kit::Hidden(kit::Rays(portrait, 210)).node();
    kit::Medallion(portrait, "Staff_Vip", 132);

    Node& details = kit::Details(card);
    // This label, the next one and the caption of the button for more time are built empty and
    // wait for their text.
    popup.timeTitleText = kit::Label(details, {}, {.font = kit::font::Small, .color = kit::color::Muted});
    popup.remainTimeText = kit::Label(details, {}, {.font = kit::font::Title});

    Node& buttons = kit::Column(card, {.gap = 8});
    popup.findLocationButton =
        kit::Button(buttons, Text::VipLook, {.name = "Look", .size = ButtonSize, .scheme = kit::Scheme::YELLOW});
    popup.adAddDurationButton = kit::AdButton(buttons, {}, {.name = "MoreTime", .size = ButtonSize});
}

// The face for when no order is open. Its picture is put together from the same parking and sign
// sprites as the spot in the stage.
void BuildEmptyFace(PopupVIPCustomer& popup, Node& body)
{
    Node& face = kit::Panel(body, {.name = "Empty"});
    Node& spot = kit::Area(face, "Spot", {400, 170});
    kit::PinCentre(kit::Picture(spot, "Vip_Parking"), Anchor::Centre, {20, -16});
    kit::PinCentre(kit::Picture(spot, "Vip_Sign"), Anchor::Centre, {-160, 10});
    kit::Paragraph(face, Text::VipAway, {.font = kit::font::Small, .color = kit::color::Muted});
    // Starts hidden, unlike the button back to work below it, so something has to show it before
    // it can be used.
    popup.adNextVIPButton =
        kit::Hidden(kit::AdButton(face, Text::VipCallNow, {.name = "CallNow", .size = kit::ButtonSize::Large}));
    popup.closeButton_2 = kit::Button(face, Text::VipBackToWork, {.name = "Back"});
    popup.emptyPanel = face;
}

// Icon, gauge and tick for one product. The gauge supplies two fields, its fill and the text on
// it, and both have to be updated for a line to agree with itself.
VIPCustomerElement& BuildOrderLine(Node& grid)
{
    Node& card = kit::Card(grid, {.name = "Line", .gap = 12, .padding = Padding{16, 8}});
    auto& line = card.Add<VIPCustomerElement>();
    line.productIcon = kit::Icon(card, {}, 64);
    const auto gauge = kit::Gauge(card, {.size = {0, 36}});
    line.guageFill = gauge.fill;
    line.productText = gauge.text;
    // Pinned to the product's icon and not to the card, so the tick moves and hides with the icon.
    line.check = kit::PinCentre(kit::Icon(*line.productIcon, "UI_Icon_Check", 40), Anchor::Centre, {24, -18});
    return line;
}

// The caption takes the spare width and so pushes the amount to the far end of the row. Just the
// amount's label is returned, as the caption never changes.
Label& BuildSum(Node& column, int caption, float font)
{
    Node& row = kit::Row(column);
    kit::Label(row, caption, {.flex = 1, .font = font});
    return kit::Amount(row, "UI_Icon_Money", {}, {.font = font}).text;
}

void BuildOrderFace(PopupVIPCustomer& popup, Node& body)
{
    Node& face = kit::Hidden(kit::Column(body, {.name = "Order", .gap = 16}));
    Node& lines = kit::Grid(face, {.cell = {0, 92}, .columns = 2, .gap = 12, .centred = true});
    // All the lines that the largest order can need are made now, so showing an order means
    // filling lines, not building them. A smaller order leaves some over.
    for (int i = 0; i < LargestVipOrder; ++i) {
        popup.productElements.emplace_back(BuildOrderLine(lines));
    }

    Node& sums = kit::Panel(face, {.name = "Sums", .gap = 6});
    popup.costText = BuildSum(sums, Text::VipOrderWorth, kit::font::Small);
    popup.rewardText = BuildSum(sums, Text::VipPays, kit::font::Heading);

    constexpr Vec2 Wide = kit::ButtonSize::Wide;
    // This row and the reward row below it are made as a pair: filling is visible from the start
    // and collecting is hidden. Both areas are stored, so that one can take the place of the
    // other.
    Node& fill = kit::Row(face, {.name = "Fill"});
    popup.filledButton = kit::Button(
        fill, {},
        {.name = "FillForGems", .size = Wide, .flex = 1, .scheme = kit::Scheme::PINK, .icon2 = "UI_Icon_Dia"});
    popup.adFilledButton = kit::AdButton(fill, Text::VipFillForAd, {.name = "FillForAd", .size = Wide, .flex = 1});
    popup.filledButtonArea = fill;

    Node& reward = kit::Hidden(kit::Row(face, {.name = "Rewards"}));
    popup.rewardButton = kit::Button(reward, Text::VipCollect, {.name = "Collect", .size = Wide, .flex = 1});
    popup.adRewardButton =
        kit::AdButton(reward, Text::VipCollectMore, {.name = "CollectMore", .size = Wide, .flex = 1});
    popup.rewardButtonArea = reward;
    popup.orderPanel = face;
}

void BuildStock(PopupVIPCustomer& popup, Node& body)
{
    Node& well = kit::Panel(body, {.name = "Stock", .gap = 10, .sprite = kit::Surface::Sunken});
    Node& heading = kit::Row(well);
    kit::Label(heading, Text::VipStock, {.flex = 1});
    popup.autoFilledButton =
        kit::Button(heading, Text::VipFillFromStock, {.name = "FillFromStock", .size = Vec2{250, 68}});
    // The list is given a prefab key and the grid to put the tiles in; no tile is made here.
    popup.productInfoElementList = {KEY_UI_Element_ProductInfo,
                                    kit::Grid(well, {.cell = {88, 112}, .gap = 8, .centred = true})};
}

Node& BuildStockTile(Node& parent)
{
    Node& tile = kit::Area(parent, "Product");
    kit::Background(tile, kit::Surface::Plain);
    auto& stock = tile.Add<ProductInfoElement>();
    // The icon sits in the upper part of the tile. The count and the lock are pinned two units
    // apart in the lower part, where they would overlap if shown together.
    stock.productIcon = kit::PinCentre(kit::Icon(tile, {}, 58), Anchor::Centre, {0, 16});
    stock.productCount = kit::PinCentre(kit::Label(tile, {}, {.font = kit::font::Small}), Anchor::Centre, {0, -32});
    stock.lockIcon = kit::PinCentre(kit::Icon(tile, "UI_Icon_Lock", 34), Anchor::Centre, {0, -30});
    return tile;
}

} // namespace

void BuildVipPopup(PopupManager& popups)
{
    // The parts go into the body in the order in which they are built, so these calls set the
    // order of the popup's sections.
    auto [popup, body] = kit::Popup<PopupVIPCustomer>(popups, "VipOrder", Text::VipTitle);
    BuildHeader(popup, body);
    BuildEmptyFace(popup, body);
    BuildOrderFace(popup, body);
    BuildStock(popup, body);
    popups.popupVIPCustomer = popup;
}

void RegisterVipTemplates(PrefabManager& prefabs)
{
    prefabs.RegisterPrefab(KEY_UI_Element_ProductInfo, BuildStockTile);
}

// Built under whatever parent is given and returned to the caller; unlike the order popup, it is
// not stored in the PopupManager.
Node& BuildVipPortrait(Node& parent)
{
    auto [popup, body] = kit::Popup<PopupVIP>(parent, "VipPortrait", Text::VipTitle, {.size = {560, 0}});
    kit::Medallion(body, "Staff_Vip", 240);
    return popup.node();
}

} // namespace fizz
