#pragma once

namespace fizz {

class Node;
class PopupManager;
class PrefabManager;

// The settings menu and the screens behind it.
void RegisterMenuTemplates(PrefabManager& prefabs);
void BuildMenuPopups(PopupManager& popups);

// Screens that the game does not open.
Node& BuildDeveloperPanel(Node& parent);
Node& BuildGameOptionPopup(Node& parent);

} // namespace fizz
