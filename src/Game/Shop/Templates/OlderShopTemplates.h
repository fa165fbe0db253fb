#pragma once

// The two shops that nothing opens at present.
namespace fizz {

class Node;

Node& BuildDailyStore(Node& parent);
Node& BuildSavingsBank(Node& parent);

} // namespace fizz
