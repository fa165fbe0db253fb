#pragma once

#include "Game/Costume/Elements/CostumeBuffElement.h"
#include "Game/Costume/Elements/CostumeCategoryButton.h"
#include "Game/Costume/Elements/CostumeSlotElement.h"
#include "Game/UI/Kit/Kit.h"

// The pieces of every screen that shows costumes.
namespace fizz {

inline constexpr float CostumeTileSize = 136;

CostumeSlotElement& BuildCostumeSlot(kit::Piece parent, std::string name = "Costume", float size = CostumeTileSize);
CostumeCardSlotElement& BuildCardSlot(kit::Piece parent);
CostumeBuffElement& BuildBuffLine(kit::Piece parent);
CostumeHeading BuildCostumeHeading(kit::Piece column, bool isOutlined = false);

// A tab for each of the first `count` slots.
CostumeCategoryTabs BuildCategoryTabs(kit::Piece row, size_t count);

// The pale outline that stands for a slot.
std::string_view SlotOutline(CostumeType slot);

// A scrolling grid of tiles that takes the room left, with a hint to show when it is empty.
struct TileGrid {
    ScrollView& scroll;
    Node& content;
    Node& emptyHint;
};
TileGrid BuildTileGrid(kit::Piece column, int hintText, float height = 0);

} // namespace fizz
