/*
 * Builds the widget trees of three costume screens: the wardrobe page, the details of one costume
 * and the summary of buffs. Each builder adds nodes under a given parent and stores references to
 * them in the popup's fields, through which the widgets are reached later. BuildWardrobePopups
 * creates the three popups under the manager's node and hands them to it. RegisterCostumeTemplates
 * ties prefab keys to builders, and the lists of the wardrobe and the summary name their elements
 * by those keys, so a key has to match in both places.
 */
#include "Game/Character/BirdBody.h"
#include "Game/Character/Templates/CharacterTemplates.h"
#include "Game/Costume/PopupCostume.h"
#include "Game/Costume/PopupCostumeBuffInfo.h"
#include "Game/Costume/PopupCostumeInfo.h"
#include "Game/Costume/Templates/CostumePieces.h"
#include "Game/Costume/Templates/CostumeTemplates.h"
#include "Game/Costume/Wardrobe.h"
#include "Game/Text/Costumes.h"
#include "Game/UI/Popup/PopupManager.h"

namespace fizz {
namespace {

// The totals of the three main buffs, side by side.
std::map<BuffType, Ref<Label>> BuildMainBuffs(Node& row)
{
    std::map<BuffType, Ref<Label>> texts;
    for (const BuffType buff : Wardrobe::MainBuffs) {
        // The nested rows all have flex 1, so the amounts share the width equally. The icon's name
        // is made from the buff, so a buff added to MainBuffs needs a picture under the matching
        // name.
        texts.emplace(buff, kit::Amount(kit::Row(row, {.flex = 1}), fmt::format("Buff_{}", buff)).text);
    }
    return texts;
}

// Adds one column of square places, one for each slot in the list. It is called twice for the same
// popup and both calls fill the same maps. Since emplace keeps the first entry, a slot listed
// twice would leave its second button unreachable through the map.
void BuildEquipSlots(PopupCostume& popup, Node& row, std::initializer_list<CostumeType> slots)
{
    constexpr float size = 128;

    Node& column = kit::Column(row, {.size = {size, 0}, .gap = 16});
    for (const CostumeType slot : slots) {
        // The outline for an empty slot and the worn costume share this area at the same size, so
        // one can stand in for the other without moving the layout.
        Node& place = kit::Area(column, fmt::format("{}Slot", slot), Vec2{size});
        const auto empty =
            kit::Tile(place, SlotOutline(slot), {.name = "Empty", .size = Vec2{size}, .face = "Panel_Inset"});
        empty.icon.color = kit::color::Stone;
        popup.emptyEquipSlotButtons.emplace(slot, empty.button);
        popup.equipedCostumeElements.emplace(slot, BuildCostumeSlot(place, "Worn", size));
    }
}

// The order of the calls is the order on the card: two slots, the bird, two slots. Together the
// two lists cover the four types in Wardrobe::Slots, so a slot added there needs a place here too,
// or the popup's maps have no entry for it.
void BuildMirror(PopupCostume& popup, Node& body)
{
    Node& card = kit::Card(body, {.name = "Mirror", .sprite = kit::Surface::Warm});
    BuildEquipSlots(popup, card, {CostumeType::Head, CostumeType::Body});

    Node& stand = kit::Area(card, "Stand", {0, 290}, 1);
    kit::Glow(stand, 380);
    popup.birdBody = BuildBirdPreview(stand, {0, -125}, 200);

    BuildEquipSlots(popup, card, {CostumeType::Accessory, CostumeType::Vehicle});
}

// Puts the SelectedButton on the tab's own node and wires it to the button and the two pictures
// that the tab already has. The returned reference is to that component, which the node holds.
SelectedButton& BuildScreenTab(Node& row, int text, std::string name)
{
    const auto tab = kit::Tab(row, text, {.name = std::move(name)});
    auto& button = tab.node().Add<SelectedButton>();
    button.button = tab.button;
    button.selectedImage = tab.selected;
    button.unSelectedImage = tab.unselected;
    return button;
}

// The rows are stacked in the order in which they are added to the body: mirror, buffs, tools,
// grid, screen tabs. Moving a block here moves it on the page.
PopupCostume& BuildWardrobe(Node& parent)
{
    auto [popup, body] =
        kit::PagePopup<PopupCostume>(parent, "Wardrobe", Text::CostumesTitle, {.top = kit::GoodsBarHeight, .gap = 14});
    BuildMirror(popup, body);

    Node& buffs = kit::Card(body, {.name = "Buffs", .padding = Padding{16, 10}});
    popup.buffTexts = BuildMainBuffs(buffs);
    popup.buffSaleRevenueInfo = kit::IconButton(buffs, "UI_Icon_Info", "AllBuffs");

    Node& tools = kit::Row(body, {.gap = 10});
    // There are as many tabs as slots, four now, so a tab's position can serve as an index into
    // Wardrobe::Slots.
    popup.categoryButtons = BuildCategoryTabs(tools, Wardrobe::Slots.size());
    // Takes up the free width, which pushes the sort menu, added to this row further down, to the
    // far end.
    kit::Spacer(tools);

    const TileGrid grid = BuildTileGrid(body, Text::WardrobeEmpty);
    popup.costumeElementScrollRect = grid.scroll;
    // Pairs the prefab to create with the node that receives the copies. The key must be one that
    // RegisterCostumeTemplates registers.
    popup.costumeInventoryElements = {KEY_UI_Slot_Costume, grid.content};
    popup.emptyHint = grid.emptyHint;

    Node& screens = kit::Row(body);
    popup.costumeButton = BuildScreenTab(screens, Text::WardrobeTab, "WardrobeTab");
    popup.combineButton = BuildScreenTab(screens, Text::Combine, "CombineTab");
    popup.combineReddot = kit::RedDot(*popup.combineButton);

    // The menu gets the tools row for its button and a layer of the panel for its list, so the
    // open list is not confined to the row. Options are told apart by position: 2 is SortLevel
    // without the flag and 3 is SortLevel with it, so reordering them would make a choice sort by
    // another key.
    popup.dropdownElement = kit::SortMenu(tools, kit::Layer(*popup.panel, "Menus"),
                                          {{Text::SortGrade},
                                           {Text::SortGrade, true},
                                           {Text::SortLevel},
                                           {Text::SortLevel, true},
                                           {Text::SortDate},
                                           {Text::SortDate, true}}); // In the order of CostumeSortType.
    return popup;
}

PopupCostumeInfo& BuildDetail(Node& parent)
{
    auto [popup, body] = kit::Popup<PopupCostumeInfo>(parent, "CostumeInfo", Text::CostumeTitle, {.gap = 12});

    Node& card = kit::Card(body, {.gap = 24, .sprite = kit::Surface::Warm});
    popup.costumeSlotElement = BuildCostumeSlot(card, "Shown", 168);
    Node& details = kit::Details(card);
    popup.heading = BuildCostumeHeading(details);
    popup.costumeLevelText = kit::Label(details);
    popup.infoButton = kit::IconButton(card, "UI_Icon_Info", "Info");
    // Starts hidden. The popup keeps the panel, not the note inside it, so showing or hiding the
    // tip takes its background along.
    Node& tip = kit::Hidden(kit::Panel(body, {.name = "Tip", .sprite = kit::Surface::Sunken}));
    kit::Note(tip, Text::CostumeTip);
    popup.toolTip = tip;

    Node& main = kit::Card(body, {.gap = 10, .padding = Padding{22, 16}});
    popup.mainBuffName = kit::Label(main, {}, {.flex = 1});
    popup.mainBeforeBuffValue = kit::Label(main);
    popup.mainBuffArrowImage = kit::Icon(main, "UI_Icon_Arrow_Right", 30).node();
    popup.mainAftherBuffValue = kit::Label(main, {}, {.color = kit::color::Good});
    // A braced list is evaluated from left to right, so the first element is the upper line.
    popup.subBuffs = {BuildBuffLine(body), BuildBuffLine(body)};

    Node& buttons = kit::Row(body, {.gap = 14, .padding = Padding{0, 12, 0, 0}});
    // Keeping the row lets all three buttons be shown or hidden at once.
    popup.buttonArea = buttons;
    const auto button = [&](const kit::Words& words, const char* name, kit::Scheme scheme) -> CommonButton& {
        return kit::Button(buttons, words, {.name = name, .size = kit::ButtonSize::Wide, .flex = 1, .scheme = scheme});
    };
    popup.resetButton = button(Text::ResetLevel, "Reset", kit::Scheme::RED);
    // This button and the next start without words, so their text has to be set before the popup
    // is shown.
    popup.levelUpButton = button({}, "LevelUp", kit::Scheme::YELLOW);
    popup.equipButton = button({}, "Equip", kit::Scheme::LIGHT_GREEN);
    return popup;
}

PopupCostumeBuffInfo& BuildBuffSummary(Node& parent)
{
    auto [popup, body] = kit::Popup<PopupCostumeBuffInfo>(parent, "BuffSummary", Text::BuffSummaryTitle);
    for (const BuffType buff : Wardrobe::MainBuffs) {
        Node& card = kit::Card(body, {.padding = Padding{22, 10}, .sprite = kit::Surface::Warm});
        kit::Icon(card, fmt::format("Buff_{}", buff));
        // The buff's number is used directly as a text id, so the text table must hold the buff's
        // name under that number.
        kit::Label(card, int(buff), {.flex = 1});
        popup.buffTexts.emplace(buff, kit::Label(card, {}, {.font = kit::font::Heading}));
    }
    popup.buffElements = {KEY_UI_List_CostumeBuff_Element, kit::List(body, {.gap = 8}).content};
    return popup;
}

} // namespace

void RegisterCostumeTemplates(PrefabManager& prefabs)
{
    // The return type is spelled out because a lambda without it would deduce Node and try to
    // return a copy instead of the node that was built.
    prefabs.RegisterPrefab(KEY_UI_Slot_Costume, [](Node& parent) -> Node& { return BuildCostumeSlot(parent).node(); });
    prefabs.RegisterPrefab(KEY_UI_Slot_CostumeCard, [](Node& parent) -> Node& { return BuildCardSlot(parent).node(); });
    prefabs.RegisterPrefab(KEY_UI_List_CostumeBuff_Element,
                           [](Node& parent) -> Node& { return BuildBuffLine(parent).node(); });
}

void BuildWardrobePopups(PopupManager& popups)
{
    popups.popupCostume = BuildWardrobe(popups.node());
    popups.popupCostumeInfo = BuildDetail(popups.node());
    popups.popupCostumeBuffInfo = BuildBuffSummary(popups.node());
}

} // namespace fizz
