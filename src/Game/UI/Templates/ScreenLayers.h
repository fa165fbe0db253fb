#pragma once

namespace fizz {

class Node;
class UIManager;

// The canvases with their layers, the two managers, and what lies on them whatever the stage: the joystick, the goods
// bar and the toasts.
UIManager& BuildScreenLayers(Node& parent);

} // namespace fizz
