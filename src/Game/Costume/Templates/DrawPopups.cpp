/*
 * Builds the draw offer and the reveal popup with its animation. BuildOffer prepares labels and
 * buttons that PopupGachaSelect fills for each shop row. BuildDraw puts the reveal and the results
 * side by side in one body and gives that body a single animator, whose tracks find their nodes by
 * name. The strings in RevealClip and RevealGraph must therefore match the names given in
 * BuildReveal and BuildResults.
 */
#include "Game/Core/ColorManager.h"
#include "Game/Costume/PopupGacha.h"
#include "Game/Costume/PopupGachaSelect.h"
#include "Game/Costume/Templates/CostumePieces.h"
#include "Game/Costume/Templates/CostumeTemplates.h"
#include "Game/Text/Costumes.h"
#include "Game/UI/Popup/PopupManager.h"

namespace fizz {
namespace {

// The whole pack and its two torn parts share this size, so they coincide at the moment one is
// swapped for the others.
constexpr Vec2 PackSize{252, 372};

// The number of draws stands over the button, and goes with it.
CommonButton& BuildDrawButton(Node& row, std::string name, const char* count)
{
    CommonButton& button =
        kit::PriceButton(row, "UI_Icon_Dia", {.name = std::move(name), .size = kit::ButtonSize::Large});
    kit::PinCentre(kit::Badge(button, count, kit::color::Coral), Anchor::TopRight, {-30, -2});
    return button;
}

PopupGachaSelect& BuildOffer(Node& parent)
{
    auto [popup, body] = kit::Popup<PopupGachaSelect>(parent, "DrawOffer", kit::Words{});
    // The offer has no separate title: the name of the box is written into the popup's own
    // heading.
    popup.gachaTitle = popup.popupTitle;

    Node& card = kit::Card(body, {.size = {0, 420}, .gap = 10, .sprite = kit::Surface::Warm});
    Node& showcase = kit::Area(card, "Showcase", {340, 380});
    kit::Rays(showcase, 380, kit::color::White);
    popup.packImage = kit::Icon(showcase, {}, Vec2{230, 340});
    popup.packImage->node().Add<Animator>(
        Clip{.seconds = 2.4f, .loops = true, .tracks = {Swing("", Channel::Turn, -4, 4, 2.4f)}});

    Node& rates = kit::Column(card, {.flex = 1, .gap = 14});
    kit::Note(rates, Text::DrawRates);
    for (size_t i = 0; i < popup.ratioTexts.size(); ++i) {
        Node& line = kit::Row(rates, {.size = {0, 60}, .padding = Padding{14, 0}});
        kit::Background(line, "White_Box", ColorManager::GetGradeColor(GradeType(i + 1)));
        // The label has to stay a direct child of its line, because PopupGachaSelect hides the
        // label's parent when a rate is 0. The grade is i + 1 there as well, so colours and texts
        // must keep the same order.
        popup.ratioTexts[i] = kit::Label(line, {}, {.color = ColorManager::GetGradeTextColor(GradeType(i + 1))});
    }

    const auto countdown = kit::Amount(body, "UI_Icon_Clock");
    popup.adTimeObject = countdown.node();
    popup.adTimeText = countdown.text;

    Node& buttons = kit::Row(body, {.gap = 28, .padding = Padding{0, 10, 0, 0}});
    // This button also serves the advertisement draw, for which the ten-draw button is hidden.
    popup.buyButton = BuildDrawButton(buttons, "DrawOne", "x1");
    popup.buy10Button = BuildDrawButton(buttons, "DrawTen", "x10");
    return popup;
}

// The pack shakes for `suspense` seconds and tears open; the ticket rises out of it and turns into the costume.
Clip RevealClip(float suspense, float shakeDegrees)
{
    // The later moments all follow from the suspense. With 0.3 the pack opens at 0.3, the ticket
    // starts to turn at 0.65, the costume appears at 0.75 and the clip ends at 1.85; with 0.9
    // these are 0.9, 1.25, 1.35 and 2.45.
    const float open = suspense;
    const float flip = open + 0.35f;
    const float shown = flip + 0.1f;
    // Makes a hard switch: the node keeps its first opacity until the given time and then jumps to
    // the second, with no fade between.
    const auto from = [](const char* node, float time, float before, float after) {
        return Track{node, Channel::Opacity, {{0, before}, {time, after, Ease::Hold}}};
    };
    // The last argument grows with the length of the shake, 3 for 0.3 seconds and 9 for 0.9, so a
    // longer suspense does not merely slow the movement.
    Track shake = Swing("Pack", Channel::Turn, -shakeDegrees, shakeDegrees, open, int(open * 10));
    // At `open` the whole pack vanishes in the same instant as its head and body appear, which
    // hides the swap; the parts then fly off and fade until `flip`. The ticket narrows to nothing
    // at `shown`, just when the prize starts to widen from nothing, so the two read as one card
    // turning over. A suspense above 0.5 also earns a larger halo, 1.35 instead of 1.
    return {.seconds = shown + 1.1f,
            .tracks = {
                std::move(shake),
                {"Pack", Channel::Scale, {{0, 0.6f}, {0.15f, 1, Ease::OutBack}, {open, 1.12f}}},
                from("Pack", open, 1, 0),
                {"PackHead", Channel::Opacity, {{0, 0}, {open, 1, Ease::Hold}, {flip, 0, Ease::InQuad}}},
                {"PackHead", Channel::X, {{open, 0}, {flip, 190, Ease::OutQuad}}},
                {"PackHead", Channel::Y, {{open, 0}, {flip, 120, Ease::OutQuad}}},
                {"PackHead", Channel::Turn, {{open, 0}, {flip, -35}}},
                {"PackBody", Channel::Opacity, {{0, 0}, {open, 1, Ease::Hold}, {flip, 0, Ease::InCubic}}},
                {"PackBody", Channel::Y, {{open, 0}, {flip, -380, Ease::InQuad}}},
                from("Ticket", open, 0, 1),
                {"Ticket", Channel::ScaleX, {{flip, 1}, {shown, 0, Ease::InQuad}}},
                from("Prize", shown, 0, 1),
                {"Prize", Channel::ScaleX, {{shown, 0}, {shown + 0.25f, 1, Ease::OutBack}}},
                {"Halo", Channel::Scale, {{shown, 0}, {shown + 0.3f, suspense > 0.5f ? 1.35f : 1, Ease::OutBack}}},
            }};
}

AnimatorGraph RevealGraph()
{
    Clip idle;
    // Idle hides the pack, its parts and the ticket. The prize is left out on purpose of the
    // list's effect: both reveals return to idle, and the drawn costume must not be hidden by
    // that.
    for (const char* hidden : {"Pack", "PackHead", "PackBody", "Ticket"}) {
        idle.tracks.push_back(Hold(hidden, Channel::Opacity, 0));
    }
    const Clip end{.seconds = 0.25f, .tracks = {{"Results", Channel::Scale, {{0, 0.7f}, {0.25f, 1, Ease::OutBack}}}}};
    return {.states = {{.name = "Gacha_Idle", .clip = idle},
                       {.name = "Gacha_Show_Normal", .clip = RevealClip(0.3f, 4), .next = "Gacha_Idle"},
                       {.name = "Gacha_Show_Unique", .clip = RevealClip(0.9f, 9), .next = "Gacha_Idle"},
                       {.name = "Gacha_End", .clip = end}}};
}

void BuildReveal(PopupGacha& popup, Node& body)
{
    Node& reveal = kit::Area(body, "Reveal", {640, 760});
    popup.revealObjects = reveal;
    // The halo is built first so that it lies behind everything else in the reveal.
    kit::Rays(kit::Area(reveal, "Halo"), 640);

    // The order of creation sets the depth: the ticket lies behind the body and head, and the
    // whole pack covers them all until it tears.
    popup.ticket = kit::Named(kit::Icon(reveal, {}, Vec2{220, 306}), "Ticket");
    popup.packBody = kit::Named(kit::Icon(reveal, {}, PackSize), "PackBody");
    popup.packHead = kit::Named(kit::Icon(reveal, {}, PackSize), "PackHead");
    popup.pack = kit::Named(kit::Icon(reveal, {}, PackSize), "Pack");

    Node& prize = kit::Area(reveal, "Prize", {600, 260});
    popup.currentCostumeSlot = BuildCostumeSlot(prize, "Drawn", 260);
    popup.heading = BuildCostumeHeading(
        kit::PinCentre(kit::Column(prize, {.size = {600, 0}, .gap = 8}), Anchor::Bottom, {0, -80}), true);

    // The button is a child of the body and not of the reveal, so hiding revealObjects does not
    // hide it.
    popup.skipButton =
        kit::Button(body, Text::SkipReveal, {.name = "Skip", .size = Vec2{200, 76}, .scheme = kit::Scheme::YELLOW});
}

void BuildResults(PopupGacha& popup, Node& body)
{
    constexpr int largestDraw = 10;

    Node& results = kit::Column(body, {.name = "Results", .gap = 44});
    popup.resultObjects = results;
    kit::Ribbon(results, Text::DrawResults);
    Node& grid = kit::Grid(results, {.cell = Vec2{CostumeTileSize}, .columns = 4, .centred = true});
    // There is one slot for each pull of the ten-draw; a larger draw would need more. In 4 columns
    // ten slots fall into rows of 4, 4 and 2.
    for (int i = 0; i < largestDraw; ++i) {
        popup.costumeSlotElements.emplace_back(BuildCostumeSlot(grid, fmt::format("Result{}", i)));
    }

    Node& buttons = kit::Row(results, {.gap = 28});
    popup.endButton = kit::Button(buttons, Text::DrawDone, {.name = "Done", .scheme = kit::Scheme::YELLOW});
    popup.repeatButton = kit::PriceButton(buttons, "UI_Icon_Dia", {.name = "Again", .size = kit::ButtonSize::Large});
    kit::PinCentre(kit::Badge(*popup.repeatButton, Text::DrawAgain, kit::color::Coral), Anchor::Top, {0, 4});
}

PopupGacha& BuildDraw(Node& parent)
{
    auto [popup, body] = kit::OverlayPopup<PopupGacha>(parent, "Draw", std::nullopt);
    popup.dimButton->interactable = false;
    BuildReveal(popup, body);
    BuildResults(popup, body);
    // The animator sits on the body because its tracks reach into both branches: the pack and
    // prize under "Reveal", and "Results" beside it.
    popup.gachaAnimator = body.Add<Animator>(RevealGraph());
    return popup;
}

} // namespace

void BuildDrawPopups(PopupManager& popups)
{
    popups.popupGachaSelect = BuildOffer(popups.node());
    popups.popupGacha = BuildDraw(popups.node());
}

} // namespace fizz
