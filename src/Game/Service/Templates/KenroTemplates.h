#pragma once

namespace fizz {

class Node;

// The SDK's object. It also registers the SDK's popups among the assets.
Node& BuildKenroSdk(Node& parent, Node& popupLayer);

} // namespace fizz
