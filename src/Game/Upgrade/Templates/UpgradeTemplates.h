#pragma once

namespace fizz {

class PopupManager;
class PrefabManager;

// The popups that the scene holds, and the rows and popups that are made while the game runs.
void BuildUpgradePopups(PopupManager& popups);
void RegisterUpgradeTemplates(PrefabManager& prefabs);

} // namespace fizz
