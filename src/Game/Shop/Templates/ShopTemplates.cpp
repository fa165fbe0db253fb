/*
 * Builds the shop screen and registers the item tile, the ticket info and the offer popups.
 * BuildShopPopup fills the fields of PopupShop: two tabs, a list of three sections, and a second
 * list that is hidden. The item grids start empty; each is paired with the key that
 * RegisterShopTemplates ties to BuildItemTile, so that key has to be registered before a grid can
 * be filled by it. The helpers mostly add a component to a node and then point its fields at the
 * nodes they build below it.
 */
#include "Game/Shop/Templates/ShopTemplates.h"

#include "Engine/Widgets/CanvasGroup.h"
#include "Game/Core/PrefabKeys.h"
#include "Game/Core/PrefabManager.h"
#include "Game/Shop/Offers/PopupPackage.h"
#include "Game/Shop/Offers/ShopPackageItemElement.h"
#include "Game/Shop/Screen/PopupShop.h"
#include "Game/Shop/Screen/PopupShopItemInfo.h"
#include "Game/Shop/Screen/ShopMembershipCategory.h"
#include "Game/Shop/Screen/ShopPackageCategory.h"
#include "Game/Shop/Screen/ShopPackageElement.h"
#include "Game/Shop/Templates/ShopPieces.h"
#include "Game/Text/Shop.h"
#include "Game/UI/Common/SelectedButton.h"
#include "Game/UI/Kit/Popups.h"
#include "Game/UI/Popup/PopupManager.h"

namespace fizz {
namespace {

constexpr int PackageSlots = 4;
constexpr int OfferLines = 6;

void AddAmount(ShopItemElement& item, Node& parent, Vec2 align)
{
    Node& line = kit::Row(parent, {.name = "Amount", .size = {0, 44}, .gap = 4, .align = align});
    item.itemIcon = kit::Icon(line, "UI_Icon_Money", 38);
    item.itemTitle = kit::Label(line, {}, {.name = "Title", .font = 25});
}

// The picture, and all that is stuck on it.
void AddPicture(ShopItemElement& item, Node& stand, float size)
{
    kit::Glow(stand, size * 1.15f);
    item.itemImage = kit::Icon(stand, {}, size);
    item.tag = BuildSticker(stand);
    kit::Pin(*item.tag.object, Anchor::TopLeft, {-4, 6}).SetLocalRotation(8);
    item.discount = BuildSticker(stand, kit::color::Violet);
    kit::Pin(*item.discount.object, Anchor::BottomRight, {-4, 4});

    // The count and the discount sticker share the bottom right corner. Both start hidden, and
    // would cover each other if shown together.
    const auto tickets = kit::Hidden(kit::Amount(stand, {}, {}, {.font = kit::font::Small, .outlined = true}));
    kit::Pin(tickets, Anchor::BottomRight, {-6, 2});
    item.remainIcon = tickets.icon;
    item.remainText = tickets.text;
}

Node& BuildItemTile(Node& parent)
{
    Node& tile = kit::Panel(parent, {.gap = 4, .padding = Padding{10, 10, 10, 14}, .sprite = "Shop_Tile"});
    auto& item = tile.Add<ShopItemElement>();
    // The stand flexes: it takes the height that the amount line of 44, the button of 72, the gaps
    // and the padding leave over in the grid's cell.
    Node& stand = kit::Column(tile, {.name = "Stand", .flex = 1, .align = Anchor::Centre, .sprite = "Shop_Stand"});
    AddPicture(item, stand, 140);
    AddAmount(item, tile, Anchor::Centre);
    item.buyButton = kit::Button(tile, {}, {.name = "Buy", .size = Vec2{0, 72}, .icon = ""});
    return tile;
}

// Fills the same ShopItemElement fields as BuildItemTile, but laid out as a card with the amount
// to the left. It returns the component and not the node, because the popup keeps this one
// directly instead of making it from a prefab.
ShopItemElement& BuildDailyGift(Node& section)
{
    Node& card = kit::Hidden(kit::Card(section, {.padding = Padding{14, 12, 24, 16}, .sprite = "Shop_Tile"}));
    auto& item = card.Add<ShopItemElement>();
    Node& stand = kit::Area(card, "Stand", {170, 124});
    kit::Background(stand, "Shop_Stand");
    AddPicture(item, stand, 112);
    Node& details = kit::Details(card);
    kit::Heading(details, Text::ShopDailyGift);
    AddAmount(item, details, Anchor::Left);
    item.buyButton = kit::Button(card, {}, {.name = "Buy", .size = kit::ButtonSize::Card, .icon = ""});
    return item;
}

// Shared by the carousel's pages and the membership block. The component goes on the holder, and
// what is seen goes on the banner. packageCostText is not set here; BuildPage sets it for its own
// cards.
ShopPackageElement& BuildPackageCard(Node& holder, Vec2 size)
{
    auto& card = holder.Add<ShopPackageElement>();
    Image& banner = kit::Icon(holder, {}, size);
    card.packageBackground = banner;
    card.packageText = kit::Pin(
        kit::Label(banner, {},
                   {.size = {BannerTextWidth, 52}, .font = kit::font::Title, .outlined = true, .align = Anchor::Left}),
        Anchor::TopLeft, {26, -18});
    card.packageDesText =
        kit::Pin(kit::Paragraph(banner, {}, {.size = {BannerTextWidth, 100}, .outlined = true, .align = Anchor::Left}),
                 Anchor::TopLeft, {26, -78});

    // The slots start almost where the description does, at -80 against -78, so the two share one
    // space. Four slots of 92 with three gaps of 8 are 392 wide, about the 390 of BannerTextWidth;
    // more or larger slots would run into the picture.
    Node& slots = kit::Pin(kit::Row(banner, {.name = "Slots", .gap = 8}), Anchor::TopLeft, {26, -80});
    for (int i = 0; i < PackageSlots; ++i) {
        card.itemSlots.emplace_back(BuildPackageSlot(slots, 92));
    }
    card.sticker = BuildSticker(banner);
    kit::Pin(*card.sticker.object, Anchor::TopRight, {-18, -18}).SetLocalRotation(-8);
    return card;
}

ShopPackageElement& BuildPage(Node& pages)
{
    ShopPackageElement& card =
        BuildPackageCard(kit::Area(pages, "Page", {ShopPackageCategory::PackageWidth, BannerSize.y}), BannerSize);
    // Only the look of a button: the whole page takes the tap.
    Image& price = kit::Picture(*card.packageBackground, "Button_LightGreen", {200, 72});
    kit::Pin(price, Anchor::BottomLeft, {26, 26});
    card.packageCostText = kit::Fill(
        kit::Label(price, {}, {.name = "Price", .font = kit::font::Button, .outlined = true}), {12, 4, 12, 12});
    return card;
}

ShopPackageCategory& BuildCarousel(Node& section)
{
    Node& block = kit::Column(section, {.name = "Carousel", .gap = 8});
    // The window is one page wide and masks the rest of the row. It has no picture of its own, so
    // it is marked as a hit target to take touches.
    Node& window = kit::Area(block, "Window", {ShopPackageCategory::PackageWidth, BannerSize.y});
    window.Add<Mask>();
    window.Get<Rect>()->isHitTarget = true;
    // With no gap between them, page n starts n times PackageWidth from the first.
    Node& pages = kit::Pin(kit::Row(window, {.name = "Pages", .gap = 0}), Anchor::Left);
    Node& dots = kit::Row(block, {.name = "Dots", .gap = 10, .align = Anchor::Centre});

    auto& carousel = block.Add<ShopPackageCategory>();
    carousel.packageContentRect = pages.Get<Rect>();
    carousel.dotColor = {kit::color::Coral, kit::color::Beige};
    // This may run after the function has returned. The captures refer to the nodes themselves and
    // not to local variables, so they hold as long as those nodes live. Each call adds one page
    // and one dot, which keeps the two rows equally long.
    carousel.addPage = [&pages, &dots] {
        return ShopPackageCategory::Page{BuildPage(pages), kit::Icon(dots, "White_Disc", 16)};
    };
    return carousel;
}

ShopMembershipCategory& BuildMembership(Node& section)
{
    Node& holder = kit::Area(section, "Membership", LowBannerSize);
    auto& block = holder.Add<ShopMembershipCategory>();
    block.shopPackageElement = BuildPackageCard(holder, LowBannerSize);
    // Both buttons get the same size and place, so one has to be hidden for the other to be used.
    const auto add = [&](const kit::Words& words, std::string name, kit::Scheme scheme) -> CommonButton& {
        return kit::Pin(kit::Button(holder, words, {.name = std::move(name), .size = Vec2{190, 84}, .scheme = scheme}),
                        Anchor::TopLeft, {236, -85});
    };
    block.purchaseButton = add({}, "Join", kit::Scheme::PINK);
    block.getRewardButton = add(Text::MembershipClaim, "Claim", kit::Scheme::ORANGE);
    return block;
}

// The sections lie edge to edge, so that their heights add up to the place of the next.
Node& AddSection(const kit::ListParts& list, std::string name)
{
    return kit::Column(list, {.name = std::move(name), .gap = 14, .padding = Padding{10, 6, 10, 18}});
}

void AddItems(PopupShop& shop, Node& section, int title, int note, int columns)
{
    Node& heading = kit::Column(
        section, {.name = "Heading", .gap = 0, .padding = Padding{56, 6, 56, 14}, .sprite = "Shop_Heading"});
    kit::Label(heading, title, {.font = kit::font::Heading, .outlined = true});
    kit::Label(section, note, {.font = kit::font::Small, .color = kit::color::Muted});
    Node& grid = kit::Grid(section, {.cell = {0, 304}, .columns = columns, .gap = 10});
    // The entry keeps the section's rect, the prefab key and the empty grid. Entries follow the
    // order of the calls: packs, gems, money.
    shop.shopCategoryElements.push_back({section.Get<Rect>(), {KEY_UI_Shop_ItemElement, grid}, {}});
}

SelectedButton& BuildTab(Node& row, int text, std::string name, std::string_view icon)
{
    const auto tab = kit::Tab(row, text, {.name = std::move(name), .icon = icon});
    auto& button = tab.node().Add<SelectedButton>();
    button.button = tab.button;
    button.selectedImage = tab.selected;
    button.unSelectedImage = tab.unselected;
    return button;
}

Node& BuildTicketInfo(Node& parent)
{
    auto [popup, body] = kit::Popup<PopupShopItemInfo>(parent, "TicketInfo", Text::TicketInfoTitle, {.size = {600, 0}});
    Node& card = kit::Panel(body, {.sprite = kit::Surface::Warm});
    Node& stand = kit::Area(card, "Stand", Vec2{190});
    kit::Rays(stand, 220, kit::color::White);
    popup.itemIcon = kit::Icon(stand, {}, 150);
    popup.itemName = kit::Heading(card);
    popup.itemDescription = kit::Paragraph(body);
    return popup.node();
}

// One layout for the PopupOffer types: T picks the component, the arguments pick the look. Title,
// picture, description and button text are left empty here.
template <std::derived_from<PopupOffer> T>
Node& BuildOfferPopup(Node& parent, Vec2 bannerSize, int caption, std::string_view face)
{
    auto [popup, body] = kit::Popup<T>(parent, "Offer", kit::Words{});
    const BannerParts banner = BuildBanner(body, {}, bannerSize);
    popup.banner = banner.picture;
    popup.descriptionText = banner.text;

    kit::Label(body, caption, {.color = kit::color::Muted});
    // Two cells of 307 and a gap of 10 make 624, the width that BuildBanner gives its picture, so
    // changing one means changing the other.
    Node& grid = kit::Grid(body, {.name = "Contents", .cell = {307, 124}, .columns = 2, .gap = 10, .centred = true});
    // All six lines are built, whatever the offer holds: three rows of two.
    for (int i = 0; i < OfferLines; ++i) {
        popup.itemSlots.emplace_back(BuildPackageLine(grid, fmt::format("Content{}", i), face));
    }
    popup.purchaseButton = kit::Button(body, {}, {.name = "Purchase", .size = Vec2{340, 100}});
    return popup.node();
}

} // namespace

void BuildShopPopup(PopupManager& popups)
{
    auto [shop, body] = kit::PagePopup<PopupShop>(popups.node(), "ShopScreen", Text::ShopTitle,
                                                  {.top = kit::GoodsBarHeight, .gap = 12});
    popups.popupShop = shop;

    Node& tabs = kit::Row(body, {.name = "Tabs", .padding = Padding{10, 0}});
    shop.shopButton = BuildTab(tabs, Text::ShopItemsTab, "ItemsTab", "Hud_Shop");
    shop.playerUpgradeButton = BuildTab(tabs, Text::ShopManagerTab, "ManagerTab", "Staff_Manager");
    shop.playerUpgradeReddot = kit::RedDot(*shop.playerUpgradeButton);

    const auto list = kit::List(body, {.name = "Items", .gap = 0, .padding = Padding{}});
    shop.shopScrollRect = list.scroll;
    // Both lists share the body and this one starts hidden, so the shop opens on the items.
    // Nothing is put in it here.
    shop.playerUpgradeScrollRect = kit::Hidden(kit::List(body, {.name = "Upgrades", .padding = Padding{10, 6}}).scroll);

    Node& packs = AddSection(list, "Packs");
    shop.shopCategoryPackage = BuildCarousel(packs);
    shop.shopCategoryMemberShip = BuildMembership(packs);
    AddItems(shop, packs, Text::ShopPacks, Text::ShopPacksNote, 4);

    Node& gems = AddSection(list, "Gems");
    AddItems(shop, gems, Text::ShopGems, Text::ShopGemsNote, 3);
    // Built after AddItems, so the gift follows the grid in the section's column.
    shop.uniqItemElements = BuildDailyGift(gems);

    AddItems(shop, AddSection(list, "Money"), Text::ShopMoney, Text::ShopMoneyNote, 3);
}

void RegisterShopTemplates(PrefabManager& prefabs)
{
    prefabs.RegisterPrefab(KEY_UI_Shop_ItemElement, BuildItemTile);
    prefabs.RegisterPopup(KEY_UI_Popup_Item_Info, BuildTicketInfo);

    constexpr std::pair<const char*, std::string_view> SlotFaces[] = {{KEY_UI_Popup_Package, "UI_Slot_Epic"},
                                                                      {KEY_UI_Popup_Package_Starter, "UI_Slot_Unique"},
                                                                      {KEY_UI_Popup_Package_Turtle, "UI_Slot_Normal"},
                                                                      {KEY_UI_Popup_Package_Shark, "UI_Slot_Rare"}};
    for (const auto& [key, face] : SlotFaces) {
        // The builder runs later, so face is captured by value; it views a string literal, which
        // outlives the local SlotFaces.
        prefabs.RegisterPopup(key, [face](Node& parent) -> Node& {
            return BuildOfferPopup<PopupPackage>(parent, BannerSize, Text::PackageContents, face);
        });
    }
    // Differs from the packages in its popup class, its caption and the lower banner, which is
    // shown at 624 x 208.
    prefabs.RegisterPopup(KEY_UI_Popup_MemberShip, [](Node& parent) -> Node& {
        return BuildOfferPopup<PopupMemberShip>(parent, LowBannerSize, Text::MembershipContents, "UI_Slot_Unique");
    });
}

} // namespace fizz
