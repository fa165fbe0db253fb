/*
 * Builds the product management popup together with the tabs, the product page and the upgrade
 * rows that go inside it. The popup itself starts with an empty tab row and a note for the case of
 * no products; tabs, pages and rows are registered under prefab keys to be made when needed. A
 * page exposes its column as scrollContent, which is where rows can join the product card.
 * Builders store the changing parts in element components and leave their texts and sprites empty.
 */
#include "Game/Core/PrefabKeys.h"
#include "Game/Core/PrefabManager.h"
#include "Game/Text/Upgrades.h"
#include "Game/UI/Common/LongClicker.h"
#include "Game/UI/Hud/GoodsElement.h"
#include "Game/UI/Popup/PopupManager.h"
#include "Game/UI/Templates/GoodsBar.h"
#include "Game/Upgrade/Products/PopupProductManagement.h"
#include "Game/Upgrade/Products/ProductDetailElement.h"
#include "Game/Upgrade/Products/UpgradeHireNPCElement.h"
#include "Game/Upgrade/Products/UpgradeProductMakeTimeElement.h"
#include "Game/Upgrade/Products/UpgradeProductPriceElement.h"
#include "Game/Upgrade/Templates/UpgradePieces.h"
#include "Game/Upgrade/UpgradeWidgets.h"

namespace fizz {
namespace {

// The tab row in BuildProductPopup takes its height from this size too, so the row follows when
// the tabs change.
constexpr Vec2 TabSize{96, 98}; // Six fit side by side.
constexpr float RowIconSize = 76;
constexpr int HireIcons = 5;

Node& BuildRow(Node& parent, std::string name)
{
    return kit::Card(parent, {.name = std::move(name), .gap = 18, .padding = Padding{20, 18}});
}

// A row's name, with its level after it.
Label& BuildLevelTitle(Node& details, int textId)
{
    // Only the level label goes back to the caller. The name is fixed by textId and needs no later
    // access.
    Node& title = kit::Row(details, {.name = "Title", .gap = 10});
    kit::Label(title, textId);
    return kit::Label(title, {}, {.name = "Level", .color = kit::color::Muted});
}

// Used by the price and make-time rows. BuildHireRow makes its pay button itself, so that one has
// no LongClicker.
CommonButton& BuildBuyButton(Node& row)
{
    CommonButton& button = kit::PriceButton(row, "UI_Icon_Money", {.name = "Buy"});
    button.node().Add<LongClicker>();
    return button;
}

// The arrow is a child of the button, so it moves and hides with it. It starts hidden and is
// raised 22 from the top edge, clear of the button's words. The component is returned for callers
// that want to adjust it.
GuideArrow& BuildGuideArrow(CommonButton& button)
{
    return kit::Hidden(kit::PinCentre(kit::Icon(button, "Tutorial_Arrow", 72), Anchor::Top, {0, 22}))
        .node()
        .Add<GuideArrow>();
}

Node& BuildPriceRow(Node& parent)
{
    Node& card = BuildRow(parent, "Price");
    auto& row = card.Add<UpgradeProductPriceElement>();
    Image& coin = kit::Icon(card, "UI_Icon_Money", RowIconSize);
    // The product picture is a child of the coin and sits inside its lower right corner, so the
    // two move as one badge.
    row.productIcon = kit::PinCentre(kit::Icon(coin, {}, 44), Anchor::BottomRight, {-8, 8});

    Node& details = kit::Details(card);
    row.productLevelText = BuildLevelTitle(details, Text::UpgradePrice);
    // BuildChange supplies the current value, the arrow and the next value. They are stored apart,
    // so the arrow and next value can be hidden when there is no further level.
    const ChangeParts change = BuildChange(details);
    row.productPriceText = change.current;
    row.arrowObject = change.nextObject;
    row.productNextPriceText = change.next;

    row.rewardBar = BuildJumpRewardBar(details);

    row.upgradeButton = BuildBuyButton(card);
    // The returned arrow is not kept in the row, unlike in BuildHireRow. It can still be found as
    // a child of the button.
    BuildGuideArrow(*row.upgradeButton);
    return card;
}

Node& BuildMakeTimeRow(Node& parent)
{
    Node& card = BuildRow(parent, "MakeTime");
    auto& row = card.Add<UpgradeProductMakeTimeElement>();
    // The clock is the same for every product, so the row keeps no reference to it.
    kit::Icon(card, "UI_Icon_Clock", RowIconSize);
    Node& details = kit::Details(card);
    row.levelText = BuildLevelTitle(details, Text::UpgradeMakeTime);
    const ChangeParts change = BuildChange(details);
    row.makeTimeText = change.current;
    row.nextObject = change.nextObject;
    row.makeNextTimeText = change.next;
    row.upgradeButton = BuildBuyButton(card);
    return card;
}

HireIconElement& BuildHireIcon(Node& strip)
{
    auto& place = kit::Area(strip, "HireIcon", Vec2{54}).Add<HireIconElement>();
    kit::Background(place, "White_Box", kit::color::Butter);
    place.enableIcon = kit::Icon(place, "Staff_Stocker", 46);
    // The offset pulls a mark 6 inwards from its corner, and as y points up its sign depends on
    // the edge: TopRight gives {-6, -6} and BottomRight gives {-6, 6}. The marks start hidden.
    const auto addMark = [&](std::string_view sprite, Vec2 corner) -> Image& {
        return kit::Hidden(kit::PinCentre(kit::Icon(place, sprite, 28), corner, {-6, corner.y > 0 ? -6 : 6}));
    };
    place.checkIcon = addMark("UI_Icon_Check", Anchor::BottomRight);
    place.timerIcon = addMark("UI_Icon_Clock", Anchor::TopRight);
    // Shares its corner with the check mark, so the two would overlap if shown together. The timer
    // has a corner to itself and can go with either.
    place.adsIcon = addMark("UI_Icon_Ads", Anchor::BottomRight);
    return place;
}

Node& BuildHireRow(Node& parent)
{
    // As wide as a normal card button but only 72 high, because two of them stand in one column:
    // 72 + 6 + 72 makes 150 with the gap.
    constexpr Vec2 ButtonSize{kit::ButtonSize::Card.x, 72};
    Node& card = BuildRow(parent, "Hire");
    auto& row = card.Add<UpgradeHireNPCElement>();
    // Stores a text id, not finished words, so the element can put the name together itself.
    row.titleIndex = Text::HireWorker;
    row.iconImage = kit::Icon(card, "Staff_Stocker", RowIconSize);
    // The text is a child of the worker's picture and is outlined to stay readable on top of it.
    row.hireText = kit::PinCentre(kit::Label(*row.iconImage, {}, {.font = kit::font::Small, .outlined = true}),
                                  Anchor::Bottom, {0, -8});

    Node& details = kit::Details(card);
    row.elementNameText = kit::Label(details);
    Node& strip = kit::Row(details, {.name = "Strip", .gap = 8});
    // The number of places is fixed at build time, so hireIconList has five entries, 0 to 4,
    // however many workers can be hired.
    for (int i = 0; i < HireIcons; ++i) {
        row.hireIconList.emplace_back(BuildHireIcon(strip));
    }

    Node& buttons = kit::Column(card, {.name = "Buttons", .size = {ButtonSize.x, 0}, .gap = 6});
    row.upgradeButton = kit::PriceButton(buttons, "UI_Icon_Money", {.name = "Pay", .size = ButtonSize});
    row.adsButton = kit::AdButton(buttons, {}, {.name = "Watch", .size = ButtonSize});
    kit::Grow(*row.adsButton->buttonText);
    // Must follow the creation of upgradeButton, which is dereferenced here.
    row.hireArrowImage = BuildGuideArrow(*row.upgradeButton);
    row.hireArrowImage->ease = Ease::OutBack;
    return card;
}

Node& BuildPage(Node& parent)
{
    Node& column = kit::Column(parent, {.name = "Page", .gap = 14});
    auto& page = column.Add<ProductDetailElement>();
    // The column is both the root of the page and its scroll content, so rows added to it stand
    // under the product card and scroll along with it.
    page.scrollContent = column;

    Node& card = kit::Card(
        column, {.name = "Product", .size = {0, 164}, .padding = Padding{20, 12}, .sprite = kit::Surface::Warm});
    page.productImage = kit::Medallion(card, {}, 124);
    // Hung on the parent of the product picture, so changing or hiding the picture itself does not
    // affect the button.
    page.productLocationButton = kit::PinCentre(
        kit::IconButton(*page.productImage->node().Parent(), "Map_Pin", "Locate", 56), Anchor::BottomRight, {-10, 14});

    Node& details = kit::Column(card, {.name = "Details", .flex = 1, .gap = 4, .align = Anchor::Left});
    page.productNameText = kit::Heading(details);
    Node& price = kit::Row(details, {.name = "Worth", .gap = 12});
    page.productPriceText = kit::Amount(price, "UI_Icon_Money", {}, {.font = kit::font::Button}).text;
    page.buffText = kit::Badge(price).text;

    const kit::AmountOptions fact{.font = 22, .color = kit::color::Muted};
    // Holds the make time and the stack together, so hiding this one object removes both facts
    // from the card.
    page.makeTimeObject = kit::Row(details, {.name = "Making", .gap = 18});
    page.makeTimeText = kit::Amount(*page.makeTimeObject, "UI_Icon_Clock", {}, fact).text;
    page.productStackText = kit::Amount(*page.makeTimeObject, "Facility_Machine", {}, fact).text;

    page.workerImage = kit::Icon(card, {}, 116);
    // A child of the worker's picture, so it disappears when that picture is hidden.
    page.hireText =
        kit::PinCentre(kit::Label(*page.workerImage, {}, {.outlined = true}), Anchor::BottomRight, {-16, 10});
    return column;
}

Node& BuildTab(Node& parent)
{
    const auto tile = kit::Tile(parent, {}, {.size = TabSize});
    auto& tab = tile.node().Add<ProductManagementButton>();
    tab.button = tile.button;
    tab.faceImage = tile.face;
    tab.productImage = tile.icon;
    tab.selectImage = kit::Background(kit::Layer(tile.face, "Selected"), "Button_Yellow");
    // The layer was added after the product icon and would be drawn over it. As first sibling it
    // lies behind the icon and colours only the background.
    tab.selectImage->node().SetAsFirstSibling();
    // Added after the icon so that the padlock is drawn on top of it.
    tab.lockImage = kit::PinCentre(kit::Icon(tile.face, "UI_Icon_Lock", 52), Anchor::Centre, {0, 4});
    tab.reddot = kit::RedDot(tile.face);
    return tile.node();
}

} // namespace

void BuildProductPopup(PopupManager& popups)
{
    auto [popup, body] = kit::Popup<PopupProductManagement>(popups.node(), "ProductManagement", Text::ProductsTitle);
    popup.refreshReddotType = ReddotType::ProductManagementGroup;
    // It hangs from its top, so that the tabs stay under the finger when a page is longer than the last.
    kit::Pin(*popup.panel, Anchor::Top, {0, -250});
    popup.moneyElement = BuildMoneyOverHud(popup.node());
    popup.tabList =
        kit::ScrollRow(
            body,
            {.name = "Tabs", .size = {0, TabSize.y}, .gap = 8, .padding = Padding{0, 0, 8, 0}, .align = Anchor::Left})
            .scroll;
    // Product pages are placed directly in the body, below the tab row.
    popup.productDetailElementParent = body;

    // Not hidden here, unlike most optional parts, so its visibility has to be set by whoever
    // fills the popup.
    popup.emptyObject = kit::Panel(body, {.name = "Empty", .padding = 30, .sprite = kit::Surface::Warm});
    kit::Icon(*popup.emptyObject, "Facility_Shelf", 130);
    kit::Paragraph(*popup.emptyObject, Text::ProductsNone);
    // Publishes the popup in the manager once its parts are in place, so a reader of this field
    // finds it fully built.
    popups.popupProductManagement = popup;
}

void RegisterProductTemplates(PrefabManager& prefabs)
{
    prefabs.RegisterPrefab(KEY_UI_BTN_Product_Management, BuildTab);
    prefabs.RegisterPrefab(KEY_UI_Element_Product_Detail, BuildPage);
    prefabs.RegisterPrefab(KEY_UI_Element_Upgrade_Product_Price, BuildPriceRow);
    prefabs.RegisterPrefab(KEY_UI_Element_Upgrade_Product_MakeTime, BuildMakeTimeRow);
    prefabs.RegisterPrefab(KEY_UI_Element_Upgrade_Hire_NPC, BuildHireRow);
}

} // namespace fizz
