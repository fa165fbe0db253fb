/*
 * Assembles the tiles, buff lines, headings, tabs and grids that the costume screens share. Each
 * builder creates nodes under the given parent, adds the element component and connects its
 * fields, leaving the costume's own data to be set later. Marks for selection, wearing and dimming
 * are built hidden. The tabs depend on an agreement of names: BuildCategoryTabs names the nodes
 * that the tracks in AnimateTab address.
 */
#include "Game/Costume/Templates/CostumePieces.h"

#include "Game/Costume/Wardrobe.h"

namespace fizz {
namespace {

Node& BuildSelectMark(Node& face)
{
    Node& mark = kit::Hidden(kit::Layer(face, "Selected"));
    kit::Fill(kit::Picture(mark, "White_Box", {}, kit::color::Gold.WithAlpha(0.45f)), 4);
    kit::Icon(mark, "UI_Icon_Check", 64);
    return mark;
}

Animator& AnimateTab(Node& tab)
{
    const Track chosen = Hold("Chosen", Channel::Opacity, 1);
    // The icon jumps from 1 to 1.25 in 0.08 seconds and settles at 1.08. Select_Idle holds the
    // same 1.08, so the change of state shows no jolt.
    const Track hop{"Icon", Channel::Scale, {{0, 1}, {0.08f, 1.25f}, {0.25f, 1.08f}}};
    return tab.Add<Animator>(
        AnimatorGraph{.states = {
                          {.name = "Unselect", .clip = {.tracks = {Hold("Chosen", Channel::Opacity, 0)}}},
                          {.name = "Select",
                           .clip = {.seconds = 0.25f, .tracks = {chosen, hop}},
                           .trigger = "Select",
                           .next = "Select_Idle"},
                          {.name = "Select_Idle", .clip = {.tracks = {chosen, Hold("Icon", Channel::Scale, 1.08f)}}},
                      }});
}

std::string_view TabIcon(CostumeType slot)
{
    constexpr std::array icons{"Hat_Straw", "Top_Stripes_Icon", "Accessory_BowTie", "Vehicle_Scooter"};
    // The values of CostumeType start at 1 here, and the icons must follow the order of the enum.
    // A value of 0 wraps to a huge index, so at() throws for it as it does for one past the end.
    return icons.at(size_t(slot) - 1);
}

} // namespace

CostumeSlotElement& BuildCostumeSlot(kit::Piece parent, std::string name, float size)
{
    const auto tile = kit::Tile(parent, {}, {.name = std::move(name), .size = Vec2{size}, .face = "UI_Slot_Common"});
    Node& face = tile.face.node();
    auto& slot = tile.node().Add<CostumeSlotElement>();
    slot.slotButton = tile.button;
    slot.slotBackground = tile.face;
    slot.slotDeco = kit::Fill(kit::Picture(face, "UI_Slot_Common_Deco"));
    // The decoration is added to a face that may already have children, so it is moved to the
    // front of the sibling list to lie behind them.
    slot.slotDeco->node().SetAsFirstSibling();
    // The insets follow the size: at 136 they are 20.4, 16.32, 20.4 and 32.64. A slot of 108 or
    // 260 therefore keeps the same proportions, as it does with the level's font of size / 5.5.
    slot.costumeIcon = kit::Fill(tile.icon, {0.15f * size, 0.12f * size, 0.15f * size, 0.24f * size});
    slot.levelText = kit::Pin(kit::Label(face, {}, {.font = size / 5.5f, .outlined = true}), Anchor::Bottom, {0, 6});
    slot.wearingObjects =
        kit::Hidden(kit::PinCentre(kit::Icon(face, "UI_Icon_Check", 44), Anchor::TopLeft, {16, -16})).node();
    slot.selectMark = BuildSelectMark(face);
    // Made after the icon, level and marks, so that it darkens them, and before the red dot, which
    // stays bright above it.
    slot.dim = kit::Hidden(kit::Fill(kit::Picture(face, "White_Box", {}, kit::color::Ink.WithAlpha(0.55f)), 2)).node();
    slot.reddot = kit::RedDot(face);
    return slot;
}

CostumeCardSlotElement& BuildCardSlot(kit::Piece parent)
{
    const auto tile = kit::Tile(parent, {}, {.name = "Card", .size = Vec2{CostumeTileSize}, .face = "UI_Slot_Common"});
    Node& face = tile.face.node();
    auto& slot = tile.node().Add<CostumeCardSlotElement>();
    slot.slotButton = tile.button;
    slot.iconImage = tile.icon;
    slot.quantityText = kit::Hidden(kit::Pin(kit::Label(face, {}, {.outlined = true}), Anchor::BottomRight, {-12, 6}));
    slot.selectMark = BuildSelectMark(face);
    return slot;
}

CostumeBuffElement& BuildBuffLine(kit::Piece parent)
{
    Node& row = kit::Row(parent, {.name = "Buff", .size = {0, 56}, .gap = 10, .padding = Padding{22, 0}});
    auto& line = row.Add<CostumeBuffElement>();
    line.buffBackground = kit::Background(row, "White_Box");
    line.buffTitle = kit::Label(row, {}, {.flex = 1, .font = kit::font::Small});
    line.buffBeforeValueText = kit::Label(row);
    line.buffArrow = kit::Icon(row, "UI_Icon_Arrow_Right", 30);
    line.buffAfterValueText = kit::Label(row, {}, {.outlined = true});
    return line;
}

CostumeHeading BuildCostumeHeading(kit::Piece column, bool isOutlined)
{
    const auto badge = kit::Badge(column);
    auto& grade = badge.node().Add<CostumeGradeElement>();
    grade.gradeBackground = badge.back;
    grade.gradeText = badge.text;
    // The style is copied, changed and set back, so only the outline is dropped and the badge's
    // other text settings remain.
    LabelStyle plain = badge.text.style();
    plain.outline = 0;
    badge.text.SetStyle(plain);
    return {grade, kit::Label(column, {}, {.name = "Name", .font = kit::font::Heading, .outlined = isOutlined})};
}

CostumeCategoryTabs BuildCategoryTabs(kit::Piece row, size_t count)
{
    CostumeCategoryTabs tabs;
    // The count must not exceed the number of Wardrobe::Slots, because first() does not check it.
    for (const CostumeType slot : std::span(Wardrobe::Slots).first(count)) {
        const auto tile = kit::Tile(row, TabIcon(slot), {.name = fmt::format("{}Tab", slot), .size = {92, 88}});
        // The names "Chosen" and "Icon" are what the animator's tracks look for; renaming either
        // node would leave its track without a target. The yellow face goes behind the icon.
        kit::Named(kit::Fill(kit::Picture(tile.face, "Button_Yellow")), "Chosen").node().SetAsFirstSibling();
        kit::Named(tile.icon, "Icon");
        auto& tab = tile.node().Add<CostumeCategoryButton>();
        tab.button = tile.button;
        tab.animator = AnimateTab(tile.node());
        tab.reddot = kit::RedDot(tile.face);
        tabs.buttons.emplace(slot, tab);
    }
    return tabs;
}

std::string_view SlotOutline(CostumeType slot)
{
    constexpr std::array outlines{"UI_Icon_Costume_Hat_BG", "UI_Icon_Costume_Cloth_BG",
                                  "UI_Icon_Costume_Accessories_BG", "UI_Icon_Costume_Vehicle_BG"};
    // Uses the same numbering from 1 as TabIcon, so a new slot needs an entry in both arrays.
    return outlines.at(size_t(slot) - 1);
}

TileGrid BuildTileGrid(kit::Piece column, int hintText, float height)
{
    Node& well = kit::Column(column, {.name = "Costumes",
                                      .size = {0, height},
                                      .flex = height == 0 ? 1.f : 0.f,
                                      .padding = 10,
                                      .sprite = kit::Surface::Sunken});
    const auto grid = kit::ScrollGrid(well, {.flex = 1, .cell = Vec2{CostumeTileSize}, .gap = 12});
    // The hint belongs to the well and not to the grid's content, so it neither scrolls nor takes
    // a tile's place.
    return {grid.scroll, grid.content, kit::Fill(kit::Note(well, hintText), 40).node()};
}

} // namespace fizz
