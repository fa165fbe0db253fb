/*
 * Builds the popups for enhancing, combining and resetting costumes, along with their result
 * screens and the card warning. Both result screens are put together from the same picture,
 * heading and buff lines, and differ in the tracks they pass to ResultGraph. That graph addresses
 * nodes by name, so the names used in BuildResultPicture and BuildCombineResult are part of the
 * animation. BuildEnhancementPopups builds each popup under the manager's node and stores it in
 * the manager.
 */
#include "Game/Costume/PopupCombineCostume.h"
#include "Game/Costume/PopupCostumeEnhancement.h"
#include "Game/Costume/PopupCostumeReset.h"
#include "Game/Costume/PopupCostumeResult.h"
#include "Game/Costume/Templates/CostumePieces.h"
#include "Game/Costume/Templates/CostumeTemplates.h"
#include "Game/Text/Costumes.h"
#include "Game/UI/Popup/PopupManager.h"

namespace fizz {
namespace {

constexpr float ResultWidth = 560;

// "Lv. 2 > 3"; it returns the two numbers.
std::pair<Label&, Label&> BuildLevelChange(Node& column, bool isOutlined)
{
    // The references returned point at labels owned by the row, with the old level first; callers
    // unpack them with std::tie in that order.
    Node& row = kit::Row(column, {.gap = 10});
    kit::Label(row, "Lv.", {.outlined = isOutlined});
    Label& before = kit::Label(row, {}, {.font = kit::font::Title, .outlined = isOutlined});
    kit::Icon(row, "UI_Icon_Arrow_Right", 36);
    // Outlined text gets the lime tone and plain text the other, so the raised level stands out in
    // either style.
    const Color raised = isOutlined ? kit::color::Lime : kit::color::Good;
    return {before, kit::Label(row, {}, {.font = kit::font::Title, .color = raised, .outlined = isOutlined})};
}

PopupCostumeEnhancement& BuildEnhancement(Node& parent)
{
    auto [popup, body] = kit::Popup<PopupCostumeEnhancement>(parent, "Enhancement", Text::Enhance);

    Node& card = kit::Card(body, {.gap = 24, .sprite = kit::Surface::Warm});
    popup.currentCostumeSlot = BuildCostumeSlot(card, "Shown", 168);
    Node& details = kit::Details(card);
    std::tie(popup.prevLevelText, popup.currentLevelText) = BuildLevelChange(details, false);
    for (PopupCostumeEnhancement::BuffLine& buff : popup.buffLines) {
        Node& line = kit::Row(details);
        // The row itself is kept with its two labels, so an unused buff can be hidden as a whole
        // line.
        buff = {line, kit::Label(line, {}, {.flex = 1, .font = kit::font::Small}), kit::Label(line)};
    }

    const auto gauge = kit::Gauge(body, {.size = {0, 40}, .fill = "Gauge_Gold"});
    popup.expGuageBar = gauge.fill;
    popup.expGuageText = gauge.text;

    const TileGrid grid = BuildTileGrid(body, Text::NoMaterials, 400);
    popup.costumeSlotScroll = grid.scroll;
    // Cards and costumes come from two lists with different keys but share one content node, so
    // both kinds of material scroll in a single grid.
    popup.costumeCardSlotElements = {KEY_UI_Slot_CostumeCard, grid.content};
    popup.costumeSlotElements = {KEY_UI_Slot_Costume, grid.content};
    popup.emptyHint = grid.emptyHint;

    Node& buttons = kit::Row(body, {.gap = 28});
    popup.autoSelectButton =
        kit::Button(buttons, Text::AutoSelect, {.name = "AutoSelect", .scheme = kit::Scheme::YELLOW});
    popup.levelUpButton = kit::Button(buttons, Text::Enhance, {.name = "Enhance"});
    return popup;
}

// The picture that a result's animator plays on, with the costume in its middle.
Node& BuildResultPicture(PopupCostumeResult& popup, Node& body)
{
    // The caller adds the animator to this node, so whatever it should move has to be below it.
    // "Halo" and "Result" are the names that ResultGraph scales; the heading goes into the body
    // instead and stays still.
    Node& picture = kit::Area(body, "Picture", {ResultWidth, 330});
    kit::Rays(kit::Area(picture, "Halo"), 560);
    popup.costumeSlotElement = BuildCostumeSlot(picture, "Result", 220);
    popup.heading = BuildCostumeHeading(body, true);
    return picture;
}

void BuildResultBuffs(PopupCostumeResult& popup, Node& body)
{
    Node& lines = kit::Column(body, {.size = {ResultWidth, 0}, .gap = 10});
    Node& main = kit::Card(lines, {.gap = 10, .padding = Padding{22, 16}});
    popup.salesrevenueText = kit::Label(main, {}, {.flex = 1});
    popup.beforeSalesRevenueText = kit::Label(main);
    popup.salesRevenueArrow = kit::Icon(main, "UI_Icon_Arrow_Right", 30).node();
    popup.afterSalesRevenueText = kit::Label(main, {}, {.color = kit::color::Good});

    const auto slidingLine = [&]() -> CostumeBuffElement& {
        // Each buff line sits in an area of fixed size, so it can be moved inside that area while
        // the column keeps its layout.
        return kit::Sized(BuildBuffLine(kit::Area(lines, "Line", {ResultWidth, 56})), {ResultWidth, 0});
    };
    // Values in braces are evaluated from left to right, so the first entry is the upper line.
    popup.subBuffs = {slidingLine(), slidingLine()};
    // Only the label is handed over; the area around it keeps its 70 units of height, so showing
    // or hiding the hint does not shift the lines above.
    popup.completeText =
        kit::Label(kit::Area(body, "Hint", {ResultWidth, 70}), Text::TapToFinish, {.outlined = true}).node();
}

// The costume and its rays spring out after `delay` seconds, and then the graph rests in `restState`.
AnimatorGraph ResultGraph(float delay, std::string restState, std::vector<Track> lead)
{
    // A delay of 0.1 ends the appearance at 0.45 seconds, and one of 0.7 ends it at 1.05.
    const float end = delay + 0.35f;
    Clip rest;
    // The rest state holds the last value of each leading track, so a material that shrank to 0
    // stays gone. This loop has to run before the tracks of the costume and halo join the list and
    // before the list is moved away. Each leading track needs at least one key, since back() is
    // undefined on an empty list.
    for (const Track& track : lead) {
        rest.tracks.push_back(Hold(track.node, track.channel, track.keys.back().value));
    }
    for (const char* node : {"Result", "Halo"}) {
        lead.push_back({node, Channel::Scale, {{delay, 0}, {end, 1, Ease::OutBack}}});
    }
    return {.states = {{.name = "Appear", .clip = {.seconds = end, .tracks = std::move(lead)}, .next = restState},
                       {.name = restState, .clip = std::move(rest)}}};
}

PopupCostumeLevelUp& BuildLevelUpResult(Node& parent)
{
    auto [popup, body] = kit::OverlayPopup<PopupCostumeLevelUp>(parent, "LevelUpResult", Text::LevelUpTitle);
    // There is no leading movement here, so the rest clip has no tracks and the costume springs
    // out after 0.1 seconds.
    popup.costumeAnimator =
        BuildResultPicture(popup, body).Add<Animator>(ResultGraph(0.1f, "Costume_LevelUp_Idle", {}));
    std::tie(popup.costumeCurrentLevelText, popup.costumeNextLevelText) = BuildLevelChange(body, true);
    BuildResultBuffs(popup, body);
    return popup;
}

// The two old costumes fly into one another.
PopupCombineResult& BuildCombineResult(Node& parent)
{
    // The two materials arrive at this moment, and it is also the delay passed to ResultGraph, so
    // the new costume starts to grow exactly as they meet.
    constexpr float meeting = 0.7f;

    auto [popup, body] = kit::OverlayPopup<PopupCombineResult>(parent, "CombineResult", Text::CombinedTitle);
    Node& picture = BuildResultPicture(popup, body);
    std::vector<Track> merge;
    // Side -1 gives "Left", index 0 and a start at X -170; side 1 gives "Right", index 1 and a
    // start at 170. Both set off at 0.2 seconds, reach the middle at 0.7 and shrink to nothing by
    // 0.75, covering the first growth of the result.
    for (const int side : {-1, 1}) {
        const std::string name = side < 0 ? "Left" : "Right";
        popup.costumeSlotElement_Materials[side < 0 ? 0 : 1] = BuildCostumeSlot(picture, name, 160);
        merge.push_back({name, Channel::X, {{0.2f, 170.f * float(side)}, {meeting, 0, Ease::InBack}}});
        merge.push_back({name, Channel::Scale, {{meeting, 1}, {meeting + 0.05f, 0}}});
    }
    popup.costumeAnimator = picture.Add<Animator>(ResultGraph(meeting, "Costume_Edit_Result_Show", std::move(merge)));
    BuildResultBuffs(popup, body);
    return popup;
}

PopupCostumeReset& BuildReset(Node& parent)
{
    auto [popup, body] = kit::Popup<PopupCostumeReset>(parent, "CostumeReset", Text::ResetLevel);
    popup.heading = BuildCostumeHeading(body);

    Node& card = kit::Card(body, {.gap = 14, .sprite = kit::Surface::Warm});
    // The row reads as a sum: the costume before, an arrow, the costume after, a plus and the card
    // that is handed back.
    popup.targetCostumeSlotElement = BuildCostumeSlot(card, "Before");
    kit::Icon(card, "UI_Icon_Arrow_Right", 48);
    popup.resultCostumeSlotElement = BuildCostumeSlot(card, "After");
    kit::Icon(card, "UI_Icon_Plus", 40);
    popup.resultCostumeCardSlotElement = BuildCardSlot(card);

    kit::Note(body, Text::ResetNote);
    popup.costCommonButton = kit::PriceButton(body, "UI_Icon_Dia", {.name = "Confirm", .size = kit::ButtonSize::Large});
    return popup;
}

PopupCostumeWarning& BuildWarning(Node& parent)
{
    auto [popup, body] = kit::Popup<PopupCostumeWarning>(parent, "CardWarning", Text::CardWarningTitle);
    popup.slotUI = BuildCardSlot(body);
    kit::Paragraph(body, Text::CardWarning);
    Node& buttons = kit::Row(body, {.gap = 28});
    // The refusal is the left button and the consent the right one; the popup knows them only by
    // these sides.
    popup.leftButton = kit::Button(buttons, Text::CardWarningNo, {.name = "No", .scheme = kit::Scheme::RED});
    popup.rightButton = kit::Button(buttons, Text::CardWarningYes, {.name = "Yes"});
    return popup;
}

// An empty place with the outline of the open slot.
Node& BuildCombinePlace(PopupCombineCostume& popup, Node& row, std::string_view face)
{
    Node& place = kit::Area(row, "Place", Vec2{CostumeTileSize});
    kit::Background(place, face);
    // Each call adds one entry to equipBG and one to equipLine, so the order of the calls decides
    // the index: 0 and 1 are the materials and 2 is the result.
    popup.equipBG.emplace_back(kit::Icon(place, {}, 88));
    popup.equipLine.emplace_back(kit::Icon(place, {}, 88))->color = kit::color::Stone;
    return place;
}

PopupCombineCostume& BuildCombination(Node& parent)
{
    constexpr size_t slotsThatCombine = 3; // A vehicle has no levels.

    auto [popup, body] = kit::Popup<PopupCombineCostume>(parent, "Combination", Text::Combine);
    Node& card = kit::Panel(body, {.sprite = kit::Surface::Warm});
    Node& sum = kit::Row(card, {.gap = 14});
    // The slot is a child of its place and is made after the outline, so a costume put there
    // covers the outline.
    popup.equipCostumeElements[0] = BuildCostumeSlot(BuildCombinePlace(popup, sum, "Panel_Inset"), "First");
    kit::Icon(sum, "UI_Icon_Plus", 40);
    popup.equipCostumeElements[1] = BuildCostumeSlot(BuildCombinePlace(popup, sum, "Panel_Inset"), "Second");
    kit::Icon(sum, "UI_Icon_Arrow_Right", 48);
    // The third place gets a question mark instead of a costume slot, which is why
    // equipCostumeElements is filled only at 0 and 1 while the outline lists have three entries.
    kit::Label(BuildCombinePlace(popup, sum, "UI_Slot_Epic"), "?", {.font = kit::font::Title, .outlined = true});
    popup.infoText = kit::Sized(kit::Note(card), {0, 64});

    // The tabs are the first three of Wardrobe::Slots, so this relies on the vehicle not being
    // among them; a change in that order would change which slots can be combined.
    popup.categoryButtons = BuildCategoryTabs(kit::Row(body, {.gap = 10}), slotsThatCombine);
    // The fixed height of 340 stops the grid from stretching, so the button below keeps its place
    // however many costumes there are.
    const TileGrid grid = BuildTileGrid(body, Text::NothingToCombine, 340);
    popup.costumeElementScrollRect = grid.scroll;
    popup.costumeInventoryElements = {KEY_UI_Slot_Costume, grid.content};
    popup.emptyHint = grid.emptyHint;
    popup.combineButton = kit::Button(body, Text::Combine, {.name = "Combine"});
    return popup;
}

} // namespace

void BuildEnhancementPopups(PopupManager& popups)
{
    popups.popupCostumeEnhancement = BuildEnhancement(popups.node());
    popups.popupCostumeLevelUp = BuildLevelUpResult(popups.node());
    popups.popupCombineResult = BuildCombineResult(popups.node());
    popups.popupCostumeReset = BuildReset(popups.node());
    popups.popupCombineWarning = BuildWarning(popups.node());
    popups.popupCombineCostume = BuildCombination(popups.node());
}

} // namespace fizz
