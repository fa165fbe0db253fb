/*
 * Builds the bubbles that float over the floor as trees of nodes, and registers their builders by
 * key with the prefab manager. A builder adds the bubble's component to a fresh node, creates the
 * widgets with the kit, stores in the component those that change at run time, and returns the
 * node. The texts are left empty here for the component to fill. The VIP's order list for the HUD
 * is built directly instead, but shares its entries with the VIP's bubble.
 */
#include "Game/InGame/Templates/BubbleTemplates.h"

#include "Engine/Animation/Animator.h"
#include "Game/InGame/Bubbles/ADBubble.h"
#include "Game/InGame/Bubbles/CounterBubbles.h"
#include "Game/InGame/Bubbles/DisplayProductPriceBubble.h"
#include "Game/InGame/Bubbles/ProductsBubble.h"
#include "Game/InGame/Bubbles/PurchaseBubble.h"
#include "Game/Table/FacilityPlan.h"
#include "Game/Table/Offers.h"
#include "Game/UI/Kit/Kit.h"

namespace fizz {
namespace {

constexpr std::string_view Money = "UI_Icon_Money";
// The lift in pixels from the point the owner places to the balloon. It is given to the balloon
// and not to the bubble's own node, so owners can place a bubble without knowing its height.
constexpr Vec2 OverBird{0, 112};
constexpr Vec2 OverVip{0, 122};

// A bubble's own node has no size: it is the point that the owner places.
template <class T>
T& Begin(Node& parent, std::string name)
{
    return kit::Area(parent, std::move(name)).Add<T>();
}

// A speech bubble that springs up whenever it is shown.
Node& Balloon(kit::Piece parent, Vec2 offset = {}, Padding padding = {12, 7})
{
    Node& balloon = kit::Bubble(parent, {.padding = padding});
    balloon.Get<Rect>()->SetAnchoredPosition(offset);
    // The balloon grows from 0.3 of its size to full size in a quarter of a second, and OutBack
    // carries it slightly past full size before it settles.
    balloon.Add<Animator>(
        Clip{.seconds = 0.25f, .tracks = {{"", Channel::Scale, {{0, 0.3f}, {0.25f, 1, Ease::OutBack}}}}});
    return balloon;
}

ProductBubbleElement& BuildEntry(kit::Piece parent, float font)
{
    const auto amount = kit::Amount(parent, {}, {}, {.name = "Entry", .font = font});
    // The icon follows the text: a font of 20 gives an icon 34 pixels square.
    kit::Sized(amount.icon, Vec2{font * 1.7f});
    auto& entry = amount.node().Add<ProductBubbleElement>();
    entry.productIcon = amount.icon;
    entry.productCount = amount.text;
    return entry;
}

// It fills a purchase area.
Node& BuildPurchaseBubble(Node& parent)
{
    auto& bubble = Begin<PurchaseBubble>(parent, "PurchaseBubble");
    // The plan measures in world units and the kit in pixels, hence the factor. The size comes
    // from the shelf's plan, whatever facility the bubble is shown for.
    const Vec2 area = PlanOf(FacilityKind::Shelf).purchaseZone.Size() * PixelsPerUnit;
    // The fill is 10 pixels smaller than the zone in both directions: 200 by 150 leaves 190 by
    // 140.
    bubble.guageFill = kit::Picture(bubble, "Purchase_Fill", area - 10.f, kit::color::Gold);
    bubble.guageFill->fill = Image::Fill::Vertical;
    bubble.bubbleIcon = kit::PinCentre(kit::Icon(bubble), Anchor::Centre); // Placed by what it shows.
    const auto cost =
        kit::PinCentre(kit::Amount(bubble, Money, {}, {.font = 30, .outlined = true}), Anchor::Centre, {0, -50});
    bubble.costIcon = cost.icon;
    bubble.costText = cost.text;
    return bubble.node();
}

Node& BuildPriceBubble(Node& parent)
{
    auto& bubble = Begin<DisplayProductPriceBubble>(parent, "PriceBubble");
    // Only the text is kept, since the money icon stays the same.
    bubble.priceText = kit::PriceTag(bubble, Money).text;
    return bubble.node();
}

Node& BuildCounterBubble(Node& parent)
{
    auto& bubble = Begin<CounterBubble>(parent, "CounterBubble");
    bubble.moneyText = kit::PriceTag(bubble, Money).text;
    return bubble.node();
}

Node& BuildTipBoxBubble(Node& parent)
{
    auto& bubble = Begin<TipBoxBubble>(parent, "TipBoxBubble");
    bubble.tipText = kit::Amount(Balloon(bubble), Money, {}, {.font = kit::font::Small}).text;
    return bubble.node();
}

Node& BuildCashierBubble(Node& parent)
{
    auto& bubble = Begin<CashierBubble>(parent, "CashierBubble");
    Node& balloon = Balloon(bubble, OverBird);
    kit::Icon(balloon, "Emote_Cashier", 32);
    // The component needs just the moving part of the gauge, so the frame is not stored.
    bubble.fillImage = kit::Gauge(balloon, {.size = {64, 18}}).fill;
    return bubble.node();
}

Node& BuildADBubble(Node& parent)
{
    auto& bubble = Begin<ADBubble>(parent, "ADBubble");
    // The offer's row stands above the gauge, so the column grows with the reward's text while the
    // gauge keeps its fixed size.
    Node& column = kit::Column(Balloon(bubble), {.gap = 4});
    Node& offer = kit::Row(column, {.gap = 6});
    bubble.bubbleIcon = kit::Icon(offer, "UI_Icon_Ads", 48);
    bubble.rewardIcon = kit::Icon(offer, Money, 34);
    bubble.rewardText = kit::Label(offer, {}, {.font = kit::font::Small});
    bubble.guageFill = kit::Gauge(column, {.size = {96, 16}}).fill;
    return bubble.node();
}

Node& BuildCustomerBubble(Node& parent)
{
    auto& bubble = Begin<ProductsBubble>(parent, "CustomerBubble");
    // The group sits on the bubble's own node, above the balloon, so that it governs everything
    // the bubble shows.
    bubble.canvasGroup = bubble.node().Add<CanvasGroup>();
    Node& balloon = Balloon(bubble, OverBird, {9, 6});
    bubble.bubbles = {BuildEntry(balloon, kit::font::Tiny)};

    Node& faces = kit::Area(balloon, "Emotion", {40, 40});
    bubble.emotion = faces.Add<ProductsEmotion>();
    // ProductsEmotion is told the faces only by their position in this list, so a new order would
    // change which face a position stands for.
    bubble.emotion->faces = {kit::Icon(faces, "Emote_Cashier", 40).node(), kit::Icon(faces, "Emote_Happy", 40).node(),
                             kit::Icon(faces, "Emote_Embarrassed", 40).node()};
    return bubble.node();
}

Node& BuildMachineBubble(Node& parent)
{
    auto& bubble = Begin<ProductsBubble>(parent, "MachineBubble");
    Node& column = kit::Column(Balloon(bubble, {}, {10, 6, 10, 9}), {.gap = 2});
    // A machine uses the same component as a customer, but sets guageFill and leaves canvasGroup
    // and emotion unset, while the customer's bubble does the reverse. Shared code has to allow
    // for either being empty.
    bubble.bubbles = {BuildEntry(column, kit::font::Tiny)};
    bubble.guageFill = kit::Gauge(column, {.size = {88, 14}}).fill;
    return bubble.node();
}

void AddVipEntries(ProductsBubble& bubble, Node& column)
{
    // All entries for the largest order are made up front, so a smaller order leaves some unused.
    // The parameter is the base type, which lets the VIP's bubble and the HUD's plain list share
    // this.
    for (int i = 0; i < LargestVipOrder; ++i) {
        bubble.bubbles.emplace_back(BuildEntry(column, kit::font::Small));
    }
}

Node& BuildVipBubble(Node& parent)
{
    auto& bubble = Begin<VipBubble>(parent, "VipBubble");
    Node& balloon = Balloon(bubble, OverVip);
    Node& order = kit::Column(balloon, {.name = "Order", .gap = 2, .align = Anchor::Left});
    AddVipEntries(bubble, order);
    // The list and the icon for a finished order are siblings in one balloon, so either can be
    // shown without the other. The icon starts hidden.
    bubble.productListObject = order;
    bubble.orderCompleteObject = kit::Hidden(kit::Icon(balloon, "Emote_Love", 56)).node();
    return bubble.node();
}

} // namespace

ProductsBubble& BuildVipOrderList(Node& parent)
{
    Node& plate = kit::Column(parent, {.name = "Order",
                                       .gap = 2,
                                       .padding = Padding{16, 10},
                                       .align = Anchor::Left,
                                       .sprite = kit::Surface::Outlined});
    // The component is on the plate itself, so showing or hiding the list takes its background
    // along.
    auto& list = kit::Hidden(plate).Add<ProductsBubble>();
    AddVipEntries(list, plate);
    return list;
}

void RegisterBubbleTemplates(PrefabManager& prefabs)
{
    // The builders are local to this file and can be reached only through their keys, so a new
    // bubble needs a line here as well as a builder.
    prefabs.RegisterPrefab(KEY_PurchaseBubble, BuildPurchaseBubble);
    prefabs.RegisterPrefab(KEY_UI_Bubble_Product_Price, BuildPriceBubble);
    prefabs.RegisterPrefab(KEY_UI_Bubble_Counter_Money, BuildCounterBubble);
    prefabs.RegisterPrefab(KEY_TipBoxBubble, BuildTipBoxBubble);
    prefabs.RegisterPrefab(KEY_CashierBubble, BuildCashierBubble);
    prefabs.RegisterPrefab(KEY_ADBubble, BuildADBubble);
    prefabs.RegisterPrefab(KEY_Product_Bubble_Customer, BuildCustomerBubble);
    prefabs.RegisterPrefab(KEY_Product_Bubble_Machine, BuildMachineBubble);
    prefabs.RegisterPrefab(KEY_Product_Bubble_VIPCustomer, BuildVipBubble);
}

} // namespace fizz
