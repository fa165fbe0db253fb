#pragma once

// The older upgrade screens, which nothing opens at present.
namespace fizz {

class Node;
class PrefabManager;

Node& BuildUpgradePopup(Node& parent);
Node& BuildStageBuffsPopup(Node& parent);
Node& BuildEmploymentPopup(Node& parent);
Node& BuildStageSituationPopup(Node& parent);

Node& BuildFreeHireRow(Node& parent);
void RegisterOlderUpgradeTemplates(PrefabManager& prefabs);

} // namespace fizz
