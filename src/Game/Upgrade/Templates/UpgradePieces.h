#pragma once

#include "Game/UI/Kit/Kit.h"
#include "Game/Upgrade/UpgradeWidgets.h"

namespace fizz {

class PopupManager;
class PrefabManager;

// "35 → 41": a value, and in green what the next purchase makes of it.
struct ChangeParts {
    Label& current;
    Node& nextObject; // The arrow and the next value.
    Label& next;
};
ChangeParts BuildChange(Node& parent, float font = kit::font::Small);

// The picture at the start of a row, on its tile.
Image& BuildIconTile(Node& card);

JumpRewardBar BuildJumpRewardBar(Node& parent);

// The three groups of screens, each in a source file of its own.
void BuildProductPopup(PopupManager& popups);
void BuildManagementPopups(PopupManager& popups);
void BuildProgressPopups(PopupManager& popups);
void RegisterProductTemplates(PrefabManager& prefabs);
void RegisterManagementTemplates(PrefabManager& prefabs);
void RegisterProgressTemplates(PrefabManager& prefabs);

} // namespace fizz
