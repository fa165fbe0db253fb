/*
 * Turns a grid coordinate into a place in the world and, from its height there, into a depth for
 * the visible part.
 */
#include "Game/Core/Positioner.h"

#include "Game/Core/GameUtil.h"

namespace fizz {

void Positioner::AdjustPosition()
{
    const Vec2 placed = CalculatePosition(coordinatePosition);
    if (!position) {
        position = node().Find("Position");
    }
    if (position) {
        position->SetZ(placed.y + addZ);
    }
}

Vec2 Positioner::CalculatePosition(Vec2 coordinate)
{
    // Placed before Z is cleared, so the returned position is the final one.
    node().SetPosition(GameUtil::CalculatePosition(coordinate));
    node().SetZ(0);
    return node().Position();
}

} // namespace fizz
