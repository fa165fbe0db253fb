#pragma once

namespace fizz {

class Node;
class PopupManager;

void BuildCloudPopups(PopupManager& popups);

// The game does not open this one.
Node& BuildDeleteAccountPopup(Node& parent);

} // namespace fizz
