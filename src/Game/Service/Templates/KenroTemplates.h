#pragma once

namespace fizz {

class Node;

// The SDK's object, with a canvas of its own over the game's. It also registers the SDK's popups among the assets.
Node& BuildKenroSdk(Node& parent);

} // namespace fizz
