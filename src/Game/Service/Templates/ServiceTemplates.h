#pragma once

namespace fizz {

class Node;
class PrefabManager;
class UIManager;

// The scene's side of the outside services: the secret, the country, vibration, advertisements and the publisher's SDK.
Node& BuildServices(Node& root, const UIManager& ui);

void RegisterServiceTemplates(PrefabManager& prefabs);

} // namespace fizz
