/*
 * Measures the floor in world space, so the node's own place and scale count, and lets a Section
 * fall back on its node's renderer.
 */
#include "Game/InGame/Tiles/TileController.h"

#include "Engine/Scene/Node.h"

namespace fizz {

Vec2 TileController::GetTileSize() const
{
    return node().World().Bounds(tile).Size();
}

TileController::Corners TileController::GetTileVertex() const
{
    const auto [low, high] = node().World().Bounds(tile);
    return {low, {low.x, high.y}, {high.x, low.y}, high};
}

void Section::Awake()
{
    if (!sectionSize) {
        sectionSize = node().Get<SpriteRenderer>();
    }
}

} // namespace fizz
