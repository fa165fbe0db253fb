#pragma once

#include "Engine/Scene/Node.h"

namespace fizz::workbench {

enum class TileType { None = -1, Normal, Wall, Obstacle };

// Something that stands on a cell.
struct TileObject : Component {
    bool isPassable = false;
};

struct Tile {
    glm::ivec2 tileIndex{0};
    TileType tileType = TileType::Normal;
    Ref<TileObject> placedObject;

    bool IsPassable() const;
};

// A grid of diamonds the size of the sprite "TileBase", for laying stages out. Every other row lies in the gaps.
class TilemapManager {
public:
    static constexpr int MapSize = 256;

    void GenerateTiles();

    static bool IsValidIndex(int x, int y) { return x >= 0 && x < MapSize && y >= 0 && y < MapSize; }

    // Null, and (-1, -1), outside the grid.
    Tile* GetTile(int x, int y);
    Vec2 GetTilePosition(int x, int y) const;

private:
    Vec2 _tileSize{0};
    std::vector<Tile> _tiles;
};

} // namespace fizz::workbench
