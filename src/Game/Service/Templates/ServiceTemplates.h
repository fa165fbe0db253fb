#pragma once

namespace fizz {

class Node;

// The scene's side of the outside services: the secret, the country, vibration, advertisements and the publisher's SDK.
Node& BuildServices(Node& root);

} // namespace fizz
