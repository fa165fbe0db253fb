#pragma once

namespace fizz {

class Node;
class PopupManager;
class PrefabManager;

// The pooled tiles and lines.
void RegisterCostumeTemplates(PrefabManager& prefabs);

// The screens, which the scene holds.
void BuildDrawPopups(PopupManager& popups);
void BuildWardrobePopups(PopupManager& popups);
void BuildEnhancementPopups(PopupManager& popups);

// The game opens neither of these.
Node& BuildLookBook(Node& parent);
Node& BuildADCostumeBank(Node& parent);

} // namespace fizz
