#pragma once

#include "Engine/Scene/Node.h"

namespace fizz {

// Places its node by a coordinate of the grid: an aid for laying stages out.
class Positioner : public Component {
public:
    Vec2 coordinatePosition{0};
    float addZ = 0;
    Ref<Node> position; // The visible part; by default the child "Position".

    // Also sets the visible part's depth, so that what stands lower on the screen is in front.
    void AdjustPosition();

    // Moves the node there and returns where that is in the world.
    Vec2 CalculatePosition(Vec2 coordinate);
};

} // namespace fizz
