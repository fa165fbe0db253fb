/*
 * Fills a square grid of tiles row by row and works out where each lies, with rows half a tile
 * apart and odd rows shifted half a tile sideways.
 */
#include "Workbench/TilemapManager.h"

#include "Engine/Render/Sprite.h"

namespace fizz::workbench {

bool Tile::IsPassable() const
{
    return tileType != TileType::Wall && tileType != TileType::Obstacle && (!placedObject || placedObject->isPassable);
}

void TilemapManager::GenerateTiles()
{
    _tileSize = Sprite::Named("TileBase").Size() / PixelsPerUnit;
    _tiles.clear();
    for (int cell = 0; cell < MapSize * MapSize; ++cell) {
        _tiles.push_back({.tileIndex = {cell % MapSize, cell / MapSize}});
    }
}

Tile* TilemapManager::GetTile(int x, int y)
{
    // Same order as in GenerateTiles: (3, 2) is cell 515. Throws if no tiles were generated.
    return IsValidIndex(x, y) ? &_tiles.at(size_t(y * MapSize + x)) : nullptr;
}

Vec2 TilemapManager::GetTilePosition(int x, int y) const
{
    // For example, (3, 5) lies 3.5 tile widths across and 2.5 tile heights along.
    return IsValidIndex(x, y) ? _tileSize * Vec2{float(x) + float(y % 2) / 2, float(y) / 2} : Vec2{-1};
}

} // namespace fizz::workbench
