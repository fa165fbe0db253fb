#pragma once

namespace fizz {

class Node;
class PopupManager;
class PrefabManager;

// The popups that belong to no feature: those that the scene holds, and the message that is made for each use.
void BuildGenericPopups(PopupManager& popups);
void RegisterGenericTemplates(PrefabManager& prefabs);

// Nothing in the game opens these.
Node& BuildReviewPopup(Node& parent);
Node& BuildWifiCheckPopup(Node& parent);

} // namespace fizz
