/*
 * Builds the popups that hand out rewards or offer a way to get more, and the notice for a missing
 * network. They reach the game in two ways. BuildRewardPopups makes three of them at once under
 * the PopupManager and stores their components in its fields, while RegisterRewardTemplates
 * registers the others under keys, to be made when asked for. Amounts, prices and times are left
 * empty here, and the components get references to those labels.
 */
#include "Game/Shop/Templates/RewardPopups.h"

#include "Game/Core/PendingPayout.h"
#include "Game/Core/PrefabKeys.h"
#include "Game/Core/PrefabManager.h"
#include "Game/Shop/Rewards/PopupADReward.h"
#include "Game/Shop/Rewards/PopupDiamond.h"
#include "Game/Shop/Rewards/PopupGetItem.h"
#include "Game/Shop/Rewards/PopupLackItem.h"
#include "Game/Shop/Rewards/PopupMoneyShop.h"
#include "Game/Shop/Rewards/PopupOfflineReward.h"
#include "Game/Text/Popups.h"
#include "Game/Text/Rewards.h"
#include "Game/UI/Kit/Kit.h"
#include "Game/UI/Popup/PopupManager.h"

namespace fizz {
namespace {

// Shared by the plain notices, so that they have the same width and spacing.
constexpr kit::FrameOptions Small{.size = {620, 0}, .gap = 22};
constexpr float SlotSize = 132;
constexpr int PackageSlots = 10;

// A warm card with a picture in front of turning rays. What is added to it stands under the picture.
struct Showcase {
    Node& card;
    Image& picture;
};

// Returns both parts because callers use them differently: most add lines to the card, while the
// popup for a lacking item also exchanges the picture.
Showcase BuildShowcase(Node& parent, std::string_view sprite, Vec2 size)
{
    Node& card =
        kit::Panel(parent, {.name = "Showcase", .gap = 4, .align = Anchor::Centre, .sprite = kit::Surface::Warm});
    // The stand is 40 larger than the picture both ways, and the rays go by the height alone: a
    // picture of 190 by 160 gets a stand of 230 by 200 and rays of 220.
    Node& stand = kit::Area(card, "Stand", size + Vec2{40});
    kit::Rays(stand, size.y + 60, kit::color::White);
    return {card, kit::Icon(stand, sprite, size)};
}

// Returns the node rather than the slot, as a template's builder must. The full popup uses it as
// well, so its slots match those made from the template.
Node& BuildItemSlot(Node& parent)
{
    return kit::Slot(parent, SlotSize).node();
}

// The slots go into `well` and the button into `body`. The caller has to build the well first, so
// that the button comes below it.
void AddSlots(PopupGetItem& popup, Node& body, Node& well)
{
    popup.itemSlotContent = kit::Grid(well, {.name = "Slots", .cell = Vec2{SlotSize}, .gap = 10, .centred = true});
    popup.getButton = kit::Button(body, Text::RewardCollect, {.name = "Get"});
}

Node& BuildGetItemPopup(Node& parent)
{
    auto [popup, body] = kit::Popup<PopupGetItem>(parent, "GetItem", Text::RewardTitle, {.gap = 22});
    kit::Paragraph(body, Text::RewardReceived);
    // The grid starts without slots, unlike the one in the full popup.
    AddSlots(popup, body, kit::Panel(body, {.padding = Padding{16, 30}, .sprite = kit::Surface::Warm}));
    return popup.node();
}

Node& BuildFullGetItemPopup(Node& parent)
{
    auto [popup, body] = kit::OverlayPopup<PopupGetItem>(parent, "FullGetItem", Text::RewardTitle);
    Node& stage = kit::Column(body, {.padding = Padding{40, 90}});
    kit::Rays(stage, 620);
    kit::Glow(stage, 460);
    AddSlots(popup, body, stage);
    // Ten slots are built in advance and kept in order. This must follow AddSlots, which sets the
    // grid that they are added to.
    for (int i = 0; i < PackageSlots; ++i) {
        popup.itemSlotElements.emplace_back(BuildItemSlot(*popup.itemSlotContent).Get<ItemSlot>());
    }
    return popup.node();
}

Node& BuildADRewardPopup(Node& parent)
{
    auto [popup, body] = kit::OverlayPopup<PopupADReward>(parent, "ADReward", Text::RewardThanks);
    Node& stand = kit::Area(body, "Stand", Vec2{320});
    kit::Rays(stand, 460, kit::color::Pink);
    kit::Glow(stand, 340);
    kit::Icon(stand, "Shop_Dia_1", 220);
    popup.rewardText = kit::Label(body, {}, {.name = "Reward", .font = kit::font::Huge, .outlined = true});
    // Sits on the popup's own node, so it lives exactly as long as the popup.
    popup.payout = popup.node().Add<PendingPayout>();
    return popup.node();
}

Node& BuildOfflineRewardPopup(Node& parent)
{
    // Without a close button, the player leaves through one of the two buttons below, and so can't
    // pass over the reward by closing.
    auto [popup, body] = kit::Popup<PopupOfflineReward>(parent, "OfflineReward", Text::OfflineTitle,
                                                        {.size = {640, 0}, .gap = 22, .closable = false});
    kit::Paragraph(body, Text::OfflineEarned);
    // The picture stays the same, so just the card is kept, to put the amount under it.
    Node& card = BuildShowcase(body, "Shop_Money_3", {240, 200}).card;
    popup.rewardValue = kit::Amount(card, "UI_Icon_Money", {}, {.name = "Reward", .font = kit::font::Huge}).text;

    Node& time = kit::Card(body, {.name = "Time", .padding = Padding{20, 16}});
    kit::Icon(time, "UI_Icon_Clock", 68);
    Node& details = kit::Details(time);
    kit::Label(details, Text::OfflineTime, {.font = kit::font::Small});
    // One gauge serves for both: its fill shows the time as a share, its text as a value.
    const auto gauge = kit::Gauge(details, {.size = {0, 36}, .fill = "Gauge_Blue"});
    popup.timeGuage = gauge.fill;
    popup.timeValue = gauge.text;

    Node& buttons = kit::Row(body, {.name = "Buttons"});
    popup.rewardButton = kit::Button(buttons, Text::RewardCollect, {.name = "Collect"});
    popup.adRewardButton =
        kit::AdButton(buttons, Text::OfflineDouble, {.name = "Double", .size = kit::ButtonSize::Large});
    return popup.node();
}

Node& BuildOfflineNotice(Node& parent)
{
    // Nothing in this notice changes, so the base class is enough and no fields are set.
    auto [popup, body] = kit::Popup<PopupBase>(parent, "Offline", Text::NoNetworkTitle, Small);
    BuildShowcase(body, "Popup_Offline", {330, 220});
    kit::Paragraph(body, Text::StillNoNetwork);
    return popup.node();
}

// Returns the component and not the node, because BuildRewardPopups stores it in a typed field.
// The diamond popup and the money shop do the same.
PopupLackItem& BuildLackItemPopup(Node& parent)
{
    auto [popup, body] = kit::Popup<PopupLackItem>(parent, "LackItem", Text::LackTitle, Small);
    kit::Paragraph(body, Text::LackInfo);
    // The sprite is left empty because the lacking item is not known yet. The members of Showcase
    // are references, so `icon` is the image in the popup and not a copy.
    const auto [card, icon] = BuildShowcase(body, {}, Vec2{130});
    popup.lackIcon = icon;
    popup.lackAmountText = kit::Label(card, {}, {.name = "Missing", .font = kit::font::Huge, .color = kit::color::Bad});
    popup.moveShopButton = kit::Button(body, Text::LackButton, {.name = "GetMore"});
    return popup;
}

PopupDiamond& BuildDiamondPopup(Node& parent)
{
    auto [popup, body] = kit::Popup<PopupDiamond>(parent, "Diamond", Text::DiamondTitle, Small);
    BuildShowcase(body, "Shop_Dia_2", {220, 190});
    kit::Paragraph(body, Text::DiamondOffer);
    popup.adsButton = kit::AdButton(body, Text::LackButton, {.name = "Watch", .size = kit::ButtonSize::Large});
    return popup;
}

// One offer of the money shop. `name` is for the node; the time and the price are left for the
// component to fill.
MoneyElement& BuildMoneyOffer(Node& row, std::string name, std::string_view picture)
{
    // The width is fixed at 300, so that the two offers stay equal whatever their texts say.
    Node& card = kit::Named(kit::Sized(BuildShowcase(row, picture, {190, 160}).card, {300, 0}), std::move(name));
    auto& offer = card.Add<MoneyElement>();
    offer.timeText = kit::Amount(card, "UI_Icon_Clock", {}, {.font = kit::font::Heading}).text;
    kit::Label(card, Text::MoneyShopIncome, {.font = kit::font::Small, .color = kit::color::Muted});
    kit::Spacer(card, 10);
    offer.buyButton =
        kit::PriceButton(card, "UI_Icon_Dia", {.name = "Buy", .size = Vec2{220, 92}, .scheme = kit::Scheme::YELLOW});
    return offer;
}

PopupMoneyShop& BuildMoneyShopPopup(Node& parent)
{
    auto [popup, body] = kit::Popup<PopupMoneyShop>(parent, "MoneyShop", Text::MoneyShopTitle, {.gap = 22});
    kit::Paragraph(body, Text::MoneyShopInfo);
    Node& offers = kit::Row(body, {.name = "Offers", .gap = 20});
    popup.money10minElement = BuildMoneyOffer(offers, "Short", "Shop_Money_1");
    popup.money60minElement = BuildMoneyOffer(offers, "Long", "Shop_Money_3");
    return popup;
}

} // namespace

void BuildRewardPopups(PopupManager& popups)
{
    // Built straight away, so the fields are set as soon as this returns. A second call would
    // build another set under the same node and leave the first without its references.
    popups.popupLackItem = BuildLackItemPopup(popups.node());
    popups.popupDiamond = BuildDiamondPopup(popups.node());
    popups.popupMoneyShop = BuildMoneyShopPopup(popups.node());
}

void RegisterRewardTemplates(PrefabManager& prefabs)
{
    // The only entry that is not a popup: a single slot, for whoever needs to add more to a grid.
    prefabs.RegisterPrefab(KEY_UI_Slot_Item, BuildItemSlot);
    prefabs.RegisterPopup(KEY_UI_Popup_GetItem, BuildGetItemPopup);
    prefabs.RegisterPopup(KEY_UI_Full_GetItem, BuildFullGetItemPopup);
    prefabs.RegisterPopup(KEY_UI_Popup_ADReward, BuildADRewardPopup);
    prefabs.RegisterPopup(KEY_UI_Popup_OfflineReward, BuildOfflineRewardPopup);
    prefabs.RegisterPopup(KEY_UI_Popup_Offline, BuildOfflineNotice);
}

} // namespace fizz
