#pragma once

#include "Engine/Base/Math.h"

#include <memory>
#include <optional>
#include <vector>

namespace fizz {

// The floor as convex polygons in the world: what can be walked on, and what stands in the way.
struct NavGeometry {
    using Polygon = std::vector<Vec2>;

    std::vector<Polygon> ground;
    std::vector<Polygon> obstacles;
};

// Where a walker's centre can be, and the ways between such places.
class NavMesh {
public:
    // Walkers keep this far from obstacles and from the edge of the ground.
    static constexpr float WalkerRadius = 0.3f;

    // An empty mesh, on which every query fails.
    NavMesh();

    // Takes some milliseconds; safe on any thread.
    explicit NavMesh(const NavGeometry& geometry);

    bool IsEmpty() const { return !_data; }

    // The closest walkable point, if there is one within the radius.
    std::optional<Vec2> Nearest(Vec2 point, float radius) const;

    // The corners of the shortest way, both ends included. Ends off the mesh are moved onto it; a goal that cannot be
    // reached gives the way to the closest point that can. Empty when an end is far from the mesh.
    std::vector<Vec2> FindPath(Vec2 from, Vec2 to) const;

    // Where a short move ends when it slides along the mesh's edges. One that starts off the mesh starts from the
    // nearest walkable point; without a mesh nothing is in the way.
    Vec2 Slide(Vec2 from, Vec2 to) const;

private:
    struct Data;

    std::shared_ptr<Data> _data;
};

} // namespace fizz
