#pragma once

// The older list of the stage's missions, and its row.
namespace fizz {

class Node;

Node& BuildStageStatePopup(Node& parent);
Node& BuildStageStateRow(Node& parent);

} // namespace fizz
