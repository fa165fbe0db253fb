#pragma once

namespace fizz {

class Node;
class PopupManager;
class PrefabManager;
class StageMissionProgress;

// The HUD's panel, for the HUD to place.
StageMissionProgress& BuildMissionPanel(Node& parent);

// The two lists, and their rows and reward points.
void BuildMissionPopups(PopupManager& popups);
void RegisterMissionTemplates(PrefabManager& prefabs);

} // namespace fizz
