/*
 * Builds the views of the step packages and the timed offers, and registers their builders under
 * the keys by which they are asked for. A builder lays out nodes with the kit and hands the parts
 * that change to its component's fields; texts that depend on the offer stay empty here, and marks
 * that depend on its state start hidden. Clips find the nodes they move by name, so a node's name
 * and its track have to be changed together. The step popup gets its cards through
 * KEY_UI_Element_Step, so that key must be registered before the popup fills its list.
 */
#include "Game/Shop/Templates/OfferTemplates.h"

#include "Engine/Animation/Animator.h"
#include "Game/Core/PrefabKeys.h"
#include "Game/Core/PrefabManager.h"
#include "Game/Costume/Elements/CostumeBuffElement.h"
#include "Game/Shop/Offers/PopupStepPackage.h"
#include "Game/Shop/Offers/PopupTimingPackage.h"
#include "Game/Shop/Offers/ShopPackageItemElement.h"
#include "Game/Shop/Templates/ShopPieces.h"
#include "Game/Text/Offers.h"
#include "Game/UI/Kit/Popups.h"

namespace fizz {
namespace {

// The card, the height of the scroll row and the popup's grid all use this one size; a card with a
// size of its own would no longer match its place in the list.
constexpr Vec2 StepSize{232, 440};
// Half of this, 20, is how far BuildStep sets the arrow to the left of the card, which is the
// middle of the gap between two cards.
constexpr float StepGap = 40;
constexpr int GroupPackages = 3;
constexpr int GroupSlots = 4;

// The mark on a step that has been taken: a pale veil with a check stamped on it. The whole veil
// is hidden, so it has to be activated before the stamping can be seen.
Animator& BuildTakenMark(Node& card)
{
    Node& veil = kit::Hidden(kit::Layer(card, "Taken"));
    kit::Background(veil, "White_Box", kit::color::Paper.WithAlpha(0.55f));
    // Medallion hands back its inner picture. The parent is taken so that the name, the place and
    // the scaling apply to the whole medallion.
    Node& stamp = *kit::Medallion(veil, "UI_Icon_Check", 120).node().Parent();
    kit::Named(kit::PinCentre(stamp, Anchor::Centre, {0, 60}), "Stamp");
    // The stamp comes down from 2.2 times its size to 1 in 0.3 s, and OutBack carries it slightly
    // below 1 before it settles.
    const Clip stamping{.seconds = 0.3f, .tracks = {{"Stamp", Channel::Scale, {{0, 2.2f}, {0.3f, 1, Ease::OutBack}}}}};
    // Idle has no clip, so a veil that is merely shown has its stamp at rest; the stamping waits
    // for the "Sold" trigger.
    return veil.Add<Animator>(
        AnimatorGraph{.states = {{.name = "Idle"}, {.name = "Stamping", .clip = stamping, .trigger = "Sold"}}});
}

Node& BuildBurst(Node& card)
{
    Node& burst =
        kit::Hidden(kit::Named(kit::PinCentre(kit::Icon(card, "Fx_Ring", 200), Anchor::Centre, {0, 60}), "Burst"))
            .node();
    // An empty name in a track means the animator's own node. Halfway, at 0.25 s, OutQuad has
    // covered three quarters of the way, so the scale is 0.4 + 0.75 = 1.15 while the ring fades.
    burst.Add<Animator>(Clip{.seconds = 0.5f,
                             .tracks = {{"", Channel::Scale, {{0, 0.4f}, {0.5f, 1.4f, Ease::OutQuad}}},
                                        {"", Channel::Opacity, {{0, 1}, {0.5f, 0}}}}});
    return burst;
}

Node& BuildStep(Node& parent)
{
    Node& card =
        kit::Panel(parent, {.size = StepSize, .gap = 8, .padding = Padding{12, 12, 12, 20}, .sprite = "Shop_Tile"});
    auto& step = card.Add<StepPackageElement>();
    step.numText = kit::Label(card, {}, {.name = "Number", .font = kit::font::Heading});

    Node& stand = kit::Row(
        card, {.name = "Rewards", .size = {0, 170}, .gap = 6, .align = Anchor::Centre, .sprite = "Shop_Stand"});
    step.purchaseButtonLight = kit::Rays(stand, 170, kit::color::White).node();
    // Slots are added on demand, since the number of rewards differs between steps. The lambda
    // refers to the node itself and not to the local name, so it holds as long as the card does.
    step.addRewardSlot = [&stand]() -> ItemSlot& { return kit::Slot(stand, 96); };
    step.rewardText = kit::Paragraph(card, {}, {.name = "Reward", .flex = 1, .font = kit::font::Small});
    step.purchaseButton = kit::Button(card, {}, {.name = "Take", .size = Vec2{0, 80}, .icon = ""});

    // Built after the card's contents, so that it covers them. The taken mark, the burst and the
    // info button follow and lie above the lock.
    Node& lock = kit::Layer(card, "Lock");
    kit::Fill(kit::Picture(lock, "White_Box", {}, kit::color::Dim.WithAlpha(0.22f)), 3);
    kit::PinCentre(kit::Icon(lock, "UI_Icon_Lock", 52), Anchor::TopLeft, {38, -36});
    step.lockObject = lock;
    step.soldoutAnimator = BuildTakenMark(card);
    step.soldoutEffect = BuildBurst(card);
    step.infoButton = kit::Pin(kit::IconButton(card, "UI_Icon_Info", "Info", 46), Anchor::TopRight, {-10, -12});

    // The first step's arrow lies outside the list.
    kit::PinCentre(kit::Icon(card, "UI_Icon_Arrow_Next", 36), Anchor::Left, {-StepGap / 2, 0});
    return card;
}

Node& BuildStepPopup(Node& parent)
{
    auto [popup, body] = kit::Popup<PopupStepPackage>(parent, "StepPackage", Text::StepTitle);
    BuildBanner(body, "Banner_Steps", LowBannerSize, Text::StepNote);
    const auto list = kit::ScrollRow(body, {.name = "Steps", .size = {0, StepSize.y}, .gap = StepGap});
    popup.listScroll = list.scroll;
    // The list makes its cards from the template under this key, which is BuildStep, and puts them
    // into the scrolled content.
    popup.stepElementList = {KEY_UI_Element_Step, list.content};
    // The same gap and size as in the scroll row above; the two have to stay equal.
    popup.stepGrid = {.spacing = Vec2{StepGap}, .elementSize = StepSize};
    // Arrows are made when the popup asks for them. They are anchored at the content's top left,
    // so the popup can place them by plain coordinates.
    popup.makeArrow = [&content = list.content]() -> Rect& {
        return kit::PinCentre(kit::Icon(content, "UI_Icon_Arrow_Next", 36), Anchor::TopLeft).rect();
    };
    kit::Note(body, Text::StepRenews);
    return popup.node();
}

// One of the two figures of the info popup. Both start hidden in the same body, and the popup
// shows the one that fits. The picture has the same name in both, which the running clip relies
// on.
Node& BuildFigure(Node& body, std::string name, std::string_view sprite, int text)
{
    Node& figure = kit::Hidden(kit::Column(body, {.name = std::move(name), .gap = 18}));
    Node& stand = kit::Area(kit::Panel(figure, {.sprite = kit::Surface::Warm}), "Stand", Vec2{250});
    kit::Rays(stand, 280, kit::color::White);
    kit::Named(kit::Icon(stand, sprite, 200), "Bird");
    kit::Paragraph(figure, text);
    return figure;
}

Node& BuildStepInfo(Node& parent)
{
    auto [popup, body] = kit::Popup<PopupInfoStep>(parent, "StepInfo", kit::Words{}, {.size = {600, 0}});
    popup.infoNPCObject = BuildFigure(body, "Staff", "Staff_Stocker_Super", Text::StepStaffNote);
    popup.infoGuardObject = BuildFigure(body, "Guard", "Staff_Guard", Text::StepGuardNote);
    // The bob and the sway both last the clip's 0.6 s, so they start over together when it loops.
    const Clip running{
        .seconds = 0.6f,
        .loops = true,
        .tracks = {Swing("Bird", Channel::Y, 0, 14, 0.6f, 2), Swing("Bird", Channel::Turn, -5, 5, 0.6f)}};
    // The animator sits on the guard's figure, not on the popup, so that "Bird" means the guard's
    // picture and not the staff's.
    popup.guardAnimator = popup.infoGuardObject->Add<Animator>(
        AnimatorGraph{.states = {{.name = "Idle"}, {.name = "Run", .clip = running, .trigger = "Run"}}});
    return popup.node();
}

// `number` goes into the node's name alone; the package's place in the popup comes from the order
// of the calls.
ShopPackageSelectElement& BuildGroupPackage(Node& body, int number)
{
    Node& card = kit::Card(body, {.name = fmt::format("Package{}", number),
                                  .gap = 8,
                                  .padding = Padding{14, 14, 16, 20},
                                  .sprite = "Shop_Tile"});
    auto& element = card.Add<ShopPackageSelectElement>();
    // The four slots are built in advance and kept in order, whatever the package holds.
    for (int i = 0; i < GroupSlots; ++i) {
        ShopPackageItemElement& slot = BuildPackageSlot(card, 94, "UI_Slot_Unique");
        slot.itemButton = kit::Tappable(slot);
        element.itemSlotElements.emplace_back(slot);
    }
    // Takes up the room left over, so that the button stays at the card's far end.
    kit::Spacer(card);
    element.purchaseButton = kit::Button(card, {}, {.name = "Purchase", .size = Vec2{170, 84}});
    // A child of the button, so it moves and hides together with it.
    element.checkImage =
        kit::PinCentre(kit::Icon(*element.purchaseButton, "UI_Icon_Check", 56), Anchor::TopLeft, {6, -10}).node();
    element.sticker = BuildSticker(card);
    kit::Pin(*element.sticker.object, Anchor::TopRight, {8, 12}).SetLocalRotation(-6);
    return element;
}

Node& BuildTimedOffer(Node& parent)
{
    auto [popup, body] = kit::Popup<PopupTimingPackage>(parent, "TimedOffer", kit::Words{}, {.gap = 14});
    const BannerParts banner = BuildBanner(body, "Banner_Timed", LowBannerSize, Text::TimedNote);
    // The banner's text is moved to the top left to leave the lower corner for the clock.
    kit::Pin(kit::Sized(banner.text, {0, 100}), Anchor::TopLeft, {28, -18});
    const auto clock = kit::Pin(kit::Wallet(banner.picture, "UI_Icon_Clock", 270), Anchor::BottomLeft, {28, 24});
    popup.remainTimeText = clock.text;

    // Counted from 1 for the names: "Package1" is groupElements[0].
    for (int i = 1; i <= GroupPackages; ++i) {
        popup.groupElements.emplace_back(BuildGroupPackage(body, i));
    }

    // Hidden until there are buffs to show. The main buff has a row of its own at the top, and
    // buffElements adds the others to the same panel below it.
    Node& summary = kit::Hidden(
        kit::Panel(body, {.name = "Buffs", .gap = 6, .padding = Padding{16, 12}, .sprite = kit::Surface::Warm}));
    Node& main = kit::Row(summary, {.padding = Padding{12, 0}});
    popup.buffSummary = summary;
    popup.mainBuffName = kit::Label(main, {}, {.flex = 1});
    popup.mainBuffText = kit::Label(main, {}, {.color = kit::color::Good});
    popup.buffElements = {KEY_UI_List_CostumeBuff_Element, summary};
    return popup.node();
}

} // namespace

void RegisterOfferTemplates(PrefabManager& prefabs)
{
    // A plain prefab, because a popup holds many of these cards; the three below are popups
    // themselves.
    prefabs.RegisterPrefab(KEY_UI_Element_Step, BuildStep);
    prefabs.RegisterPopup(KEY_UI_Popup_StepPackage, BuildStepPopup);
    prefabs.RegisterPopup(KEY_UI_Popup_InfoStep, BuildStepInfo);
    prefabs.RegisterPopup(KEY_UI_Popup_TimingPackage, BuildTimedOffer);
    // Registered from here too, so that a caller needs just this one function for everything that
    // belongs to the offers.
    RegisterShopButtons(prefabs);
}

} // namespace fizz
