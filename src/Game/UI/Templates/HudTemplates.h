#pragma once

#include "Game/UI/Buttons/HUDButton.h"
#include "Game/UI/Kit/Kit.h"

namespace fizz {

class StageProgressBar;
class StageProgressUI;
class UIManager;

// A button of the edge columns. They are this wide, and a wider piece reaches out over the floor.
inline constexpr Vec2 EdgeButtonSize{80, 82};

// All of the HUD but the goods bar.
void BuildHud(UIManager& ui);

// Makes a tile the look of a HUD button: its lock, its highlight and its red dot.
void DressHudButton(HUDButton& button, const kit::TileParts& tile, ButtonType type);

template <std::derived_from<HUDButton> T = HUDButton>
T& BuildEdgeButton(Node& parent, std::string name, std::string_view icon, ButtonType type = ButtonType::None)
{
    const auto tile = kit::Tile(parent, icon, {.name = std::move(name), .size = EdgeButtonSize});
    T& button = tile.node().Add<T>();
    DressHudButton(button, tile, type);
    return button;
}

// ProgressTemplates.cpp
StageProgressUI& BuildStarRating(Node& parent);
StageProgressBar& BuildStageProgressBar(Node& parent);

} // namespace fizz
