#pragma once

namespace fizz {

class PopupManager;
class PrefabManager;

// The small popups about rewards and shortages: those that the scene holds, and those that are made for each use.
void BuildRewardPopups(PopupManager& popups);
void RegisterRewardTemplates(PrefabManager& prefabs);

} // namespace fizz
