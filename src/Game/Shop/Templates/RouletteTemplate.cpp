/*
 * Builds the roulette popup with its wheel, spin button, hidden test panel and hidden result
 * layer. BuildRoulettePopup creates the popup and passes it to one helper after another; each
 * helper adds nodes and leaves handles to them in the popup's fields, which is all that the
 * helpers share. No result is decided here: the code only sets up the parts and the animation
 * clips.
 */
#include "Engine/Animation/Animator.h"
#include "Game/Core/PendingPayout.h"
#include "Game/Shop/Roulette/PopupRoulette.h"
#include "Game/Shop/Templates/OfferTemplates.h"
#include "Game/Text/Offers.h"
#include "Game/UI/Hud/GoodsElement.h"
#include "Game/UI/Kit/Kit.h"
#include "Game/UI/Kit/Popups.h"
#include "Game/UI/Popup/PopupManager.h"
#include "Game/UI/Templates/GoodsBar.h"

namespace fizz {
namespace {

constexpr int Places = 8;
constexpr float PrizeRadius = 162;

// Quick ticks that slow down with the wheel.
Clip Ticking()
{
    constexpr int Ticks = 22;
    constexpr float Seconds = 3.4f;
    Track turn{"", Channel::Turn, {{0, 0}}};
    // Tick k ends at 3.4 * (1 - sqrt(1 - k/22)) seconds, so the ticks grow longer: the first ends
    // at about 0.08 s, the eleventh at 1.0 s, the twenty-first at 2.68 s and the last at 3.4 s.
    // Each turns the pointer to 16 halfway through and back to 0 at its end.
    for (int tick = 1; tick <= Ticks; ++tick) {
        // A tick starts where the last key stands, so the track needs its key at 0 before the
        // loop.
        const float start = turn.keys.back().time;
        const float end = Seconds * (1 - std::sqrt(1 - float(tick) / Ticks));
        turn.keys.push_back({(start + end) / 2, 16});
        turn.keys.push_back({end, 0});
    }
    return {.seconds = Seconds, .tracks = {turn}};
}

void BuildWheel(PopupRoulette& popup, Node& body)
{
    Node& stand = kit::Area(body, "Stand", {600, 600});
    kit::Rays(stand, 680);
    popup.spinEndEffect = kit::Glow(stand, 700, kit::color::Gold).node();
    Node& wheel = kit::Named(kit::Picture(stand, "Roulette_Wheel"), "Wheel").node();
    popup.rouletteAxis = wheel;
    // Each spoke holds its prize straight above the centre, and turning the spoke carries the
    // prize to its place: steps of -45 degrees, so Place3 lies at -90. The icon sits at radius
    // 184, the amount at 126. Names count from 1, but rouletteItemList counts from 0.
    for (int place = 0; place < Places; ++place) {
        Node& spoke = kit::Area(wheel, fmt::format("Place{}", place + 1));
        spoke.SetLocalRotation(-360.f / Places * float(place));
        Image& icon = kit::PinCentre(kit::Icon(spoke, {}, 74), Anchor::Centre, {0, PrizeRadius + 22});
        Label& amount = kit::Label(spoke, {}, {.size = {92, 38}, .outlined = true});
        popup.rouletteItemList.push_back({icon, kit::PinCentre(amount, Anchor::Centre, {0, PrizeRadius - 36})});
    }
    // Rim, hub and pointer hang on the stand and not on the wheel, so they stay still while the
    // wheel turns.
    kit::Picture(stand, "Roulette_Rim");
    kit::Picture(stand, "Roulette_Hub");
    Node& pointer =
        kit::Named(kit::PinCentre(kit::Picture(stand, "Roulette_Pointer"), Anchor::Centre, {0, 262}), "Pointer").node();
    popup.pointerAnimator = pointer.Add<Animator>(AnimatorGraph{
        .states = {{.name = "Idle"}, {.name = "Spin", .clip = Ticking(), .trigger = "Spin", .next = "Idle"}}});
}

void BuildSpinButton(PopupRoulette& popup, Node& body)
{
    Node& place = kit::Area(body, "Controls", {340, 104});
    popup.rouletteSpinButton =
        kit::Button(place, {}, {.name = "Spin", .size = Vec2{340, 104}, .scheme = kit::Scheme::ORANGE, .icon = ""});
    Node& bubble = kit::Hidden(kit::Pin(kit::Bubble(place, {.name = "CoolDown"}), Anchor::Bottom, {0, 104}));
    popup.timerbubbleObj = bubble;
    popup.timerCountbubbleText = kit::Amount(bubble, "UI_Icon_Clock").text;
    // Both buttons are dereferenced here, so closeButton must be set before this helper is called.
    popup.spinOnOffObjects = {popup.rouletteSpinButton->node(), popup.closeButton->node()};
}

void BuildResult(PopupRoulette& popup)
{
    Node& layer = kit::Hidden(kit::Layer(popup, "Result"));
    kit::Background(layer, "White_Square", kit::color::Dim.WithAlpha(0.92f));
    popup.reward = layer;
    popup.rewardDimButton = layer.Add<Button>();

    // The opening clip finds this column by the name "Prize", so the two have to change together.
    Node& prize = kit::Column(layer, {.name = "Prize", .size = {660, 0}, .gap = 20});
    kit::Ribbon(prize, Text::RouletteWon);
    Node& stand = kit::Area(prize, "Stand", Vec2{340});
    kit::Rays(stand, 480);
    kit::Glow(stand, 360);
    popup.rewardSlot = kit::Slot(stand, 190, "UI_Slot_Unique");
    popup.rewardName = kit::Label(prize, {}, {.font = kit::font::Title, .outlined = true});
    kit::Label(prize, Text::RouletteTapOn, {.font = kit::font::Small, .outlined = true});
    const Clip open{.seconds = 0.5f,
                    .tracks = {{"", Channel::Opacity, {{0, 0}, {0.3f, 1}}},
                               {"Prize", Channel::Scale, {{0, 0.3f}, {0.5f, 1, Ease::OutBack}}}}};
    const Clip close{.seconds = 0.2f, .tracks = {{"", Channel::Opacity, {{0, 1}, {0.2f, 0}}}}};
    // Neither state names a next one, unlike the pointer's Spin. Closing fades the layer to 0, but
    // the clip does not hide it.
    popup.rewardAnimator = layer.Add<Animator>(
        AnimatorGraph{.states = {{.name = "Reward_Open", .clip = open, .trigger = "Reward_Open"},
                                 {.name = "Reward_Close", .clip = close, .trigger = "Reward_Close"}}});
}

void BuildTestPanel(PopupRoulette& popup, Node& body)
{
    std::vector<std::string> places;
    // Numbered like the spokes, Place1 to Place8, so an option's index is one less than its text.
    for (int place = 1; place <= Places; ++place) {
        places.push_back(std::to_string(place));
    }
    Node& panel = kit::Hidden(kit::Row(body, {.name = "Test"}));
    popup.test_Panel = panel;
    popup.test_resultFixToggle = kit::TickBox(panel, "Fixed");
    popup.test_dropDown = kit::Dropdown(panel, "FixedPlace", std::move(places));
    popup.test_chargeButton = kit::Button(panel, "Charge", {.name = "Charge", .size = kit::ButtonSize::Small});
}

} // namespace

void BuildRoulettePopup(PopupManager& popups)
{
    auto [popup, body] = kit::Popup<PopupRoulette>(popups.node(), "RouletteScreen", Text::RouletteTitle, {.gap = 22});
    popups.popupRoulette = popup;
    popup.payout = popup.node().Add<PendingPayout>();

    Node& goods = kit::Row(body, {.name = "Wallet", .gap = 30, .align = Anchor::Centre});
    popup.moneyElement = BuildGoodsElement(goods);
    popup.gemElement = BuildGoodsElement(goods);
    BuildWheel(popup, body);
    BuildSpinButton(popup, body);
    BuildTestPanel(popup, body);
    BuildResult(popup);
}

} // namespace fizz
