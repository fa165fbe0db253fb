#pragma once

namespace fizz {

class Node;
class PopupManager;
class PrefabManager;

void RegisterMailTemplates(PrefabManager& prefabs);
void BuildMailPopups(PopupManager& popups);

// The game does not open this one.
Node& BuildServerProbe(Node& parent);

} // namespace fizz
