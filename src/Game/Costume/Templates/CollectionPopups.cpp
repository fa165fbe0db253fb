/*
 * Builds the node trees of the look book and of the advertisement bank, and hands each popup
 * references to the parts it will fill in. The small builders add a component to the node they
 * make, wire its fields and return it, and the screen builders collect these in lists. Tiles,
 * sets, members and steps are made in fixed numbers up front, so the popups work with a ready
 * stock of elements.
 */
#include "Game/Costume/LookBook/PopupCostumeTable.h"
#include "Game/Costume/PopupADCostume.h"
#include "Game/Costume/Templates/CostumePieces.h"
#include "Game/Costume/Templates/CostumeTemplates.h"
#include "Game/Text/LookBook.h"

namespace fizz {
namespace {

// These sizes bound what the look book can show at once. Sets multiply the rest: 4 sets make 4 x 5
// = 20 member slots and 4 x 3 = 12 step lines.
constexpr int MostChapters = 6;
constexpr int MostSets = 4;
constexpr int MostMembers = 5;
constexpr int MostSteps = 3;

LookBookElement& BuildChapterTile(Node& list, int order)
{
    // The order serves only to name the node; the tile's place in lookBookElements comes from the
    // order of the calls.
    Node& card = kit::Card(list, {.name = fmt::format("Chapter{}", order), .gap = 20});
    auto& tile = card.Add<LookBookElement>();
    tile.button = kit::Tappable(card);
    tile.mainIcon = kit::Medallion(card);
    Node& details = kit::Details(card);
    tile.nameText = kit::Heading(details);
    const auto gauge = kit::Gauge(details);
    tile.completeGaugeImage = gauge.fill;
    tile.progressObject = gauge.node();
    tile.redDot = kit::RedDot(card);
    return tile;
}

LookBookCollectBuffElement& BuildStepLine(Node& panel)
{
    Node& row = kit::Row(panel, {.name = "Step", .size = {0, 68}, .gap = 16});
    auto& line = row.Add<LookBookCollectBuffElement>();
    line.levelText = kit::Badge(row, {}, kit::color::Orange).text;
    line.buffText = kit::Label(row, {}, {.flex = 1, .font = kit::font::Small});
    line.checkBoxObject = kit::Icon(row, "Checkbox", 52).node();
    // The tick is a child of the box, so hiding the box hides it too. The box has to be assigned
    // first, since it is dereferenced here.
    line.checkObject = kit::Icon(*line.checkBoxObject, "UI_Icon_Check", 48).node();
    line.clearButton = kit::Button(row, Text::LookBookClear, {.name = "Clear", .size = kit::ButtonSize::Small});
    return line;
}

LookBookCollectElement& BuildSet(Node& list)
{
    Node& panel = kit::Panel(list, {.name = "Set", .gap = 10});
    auto& set = panel.Add<LookBookCollectElement>();
    set.lookbookNameText = kit::Heading(panel);
    Node& members = kit::Row(panel, {.gap = 8});
    for (int i = 0; i < MostMembers; ++i) {
        set.slotElements.emplace_back(BuildCostumeSlot(members, "Member", 108));
    }
    for (int i = 0; i < MostSteps; ++i) {
        set.slotBuffElements.emplace_back(BuildStepLine(panel));
    }
    return set;
}

} // namespace

Node& BuildLookBook(Node& parent)
{
    auto [popup, body] = kit::Popup<PopupCostumeTable>(parent, "LookBook", kit::Words{});
    const auto chapters = kit::List(body);
    // The list of chapters and the detail of one chapter are siblings in the same body, each
    // handed over by its outermost node, so one can be hidden without touching the other.
    popup.lookBookDetailObject = chapters.scroll.node();
    for (int i = 0; i < MostChapters; ++i) {
        popup.lookBookElements.emplace_back(BuildChapterTile(chapters.content, i));
    }

    Node& chapter = kit::Column(body, {.name = "Chapter", .size = {0, 960}});
    popup.collectionDetailObject = chapter;
    Node& reward = kit::Card(chapter, {.sprite = kit::Surface::Warm});
    popup.collectionDetailGauge = reward;
    popup.completeSlideImage = kit::Gauge(reward, {.fill = "Gauge_Gold"}).fill;
    popup.rewardButton = kit::PriceButton(reward, "UI_Icon_Dia", {.name = "Reward"});
    // The reward card keeps its own height, and this list takes what remains of the column's 960.
    const auto sets = kit::List(chapter, {.flex = 1});
    for (int i = 0; i < MostSets; ++i) {
        popup.lookBookCollectElements.emplace_back(BuildSet(sets.content));
    }
    return popup.node();
}

Node& BuildADCostumeBank(Node& parent)
{
    auto [popup, body] = kit::Popup<PopupADCostume>(parent, "AdBank", Text::AdBankTitle);
    Node& prize = kit::Area(body, "Prize", {560, 260});
    kit::Rays(prize, 340);
    popup.costumeItem = BuildCostumeSlot(prize, "Costume", 180);
    popup.itemSlot = kit::Slot(prize, 180, "UI_Slot_Rare");
    popup.infoText = kit::Paragraph(body, Text::AdBankNote).node();

    Node& progress = kit::Row(body);
    kit::Icon(progress, "UI_Icon_Ads");
    const auto gauge = kit::Gauge(progress, {.size = {0, 40}});
    popup.progressBarImage = gauge.fill;
    popup.progressBarText = gauge.text;

    const auto countdown = kit::Amount(body, "UI_Icon_Clock");
    // The whole node of the countdown is handed over beside its text, so the clock icon can be
    // hidden together with the time.
    popup.remainTimeBubble = countdown.node();
    popup.remainTimeText = countdown.text;
    popup.receiveButton = kit::Button(body, Text::AdBankReceive, {.name = "Receive"});
    return popup.node();
}

} // namespace fizz
