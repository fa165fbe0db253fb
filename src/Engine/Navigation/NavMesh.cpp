/*
 * Turns ground and obstacle polygons into a Detour mesh and answers walkers' queries on it.
 * Building goes from cells to regions, contours and polygons, which are packed into a single tile.
 * Each query first snaps its points to a polygon through Locate and flattens Detour's answer back
 * to the plane. Without data, Nearest and FindPath give nothing and Slide returns its target
 * unchanged.
 */
#include "Engine/Navigation/NavMesh.h"

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace fizz {
namespace {

constexpr float CellSize = 0.1f;
constexpr float PathSnapRadius = 2;
constexpr float RescueRadius = 20;
constexpr int MaxPathLength = 256;

// The libraries work in three dimensions with y up; our plane is their x and z.
using Point = std::array<float, 3>;

Point Lift(Vec2 point)
{
    return {point.x, 0, point.y};
}

Vec2 Flatten(const Point& point)
{
    return {point[0], point[2]};
}

std::vector<float> Lift(const NavGeometry::Polygon& polygon)
{
    std::vector<float> coordinates;
    for (const Vec2 corner : polygon) {
        coordinates.insert(coordinates.end(), {corner.x, 0, corner.y});
    }
    return coordinates;
}

// Pairs a library object with its own free function, so that it is released even when a later
// Require throws.
template <class T>
auto Own(T* object, void (*release)(T*))
{
    return std::unique_ptr<T, void (*)(T*)>(object, release);
}

void Require(bool hasSucceeded)
{
    if (!hasSucceeded) {
        throw std::runtime_error("The navigation mesh could not be built");
    }
}

// Fills the cells of the ground, takes the obstacles out, and shrinks what is left by the walkers' radius.
auto FindWalkableCells(rcContext& context, const NavGeometry& geometry)
{
    // Starts inside out, so the first corner replaces both ends.
    Box bounds{Vec2{std::numeric_limits<float>::max()}, Vec2{std::numeric_limits<float>::lowest()}};
    for (const NavGeometry::Polygon& polygon : geometry.ground) {
        for (const Vec2 corner : polygon) {
            bounds = {glm::min(bounds.min, corner), glm::max(bounds.max, corner)};
        }
    }
    bounds = bounds.Grown(2 * CellSize);
    const Point min{bounds.min.x, -1, bounds.min.y};
    const Point max{bounds.max.x, 1, bounds.max.y};
    // Rounding up keeps a partly covered cell: a width of 10.25 gives 103 columns.
    const Vec2 cellCount = glm::ceil(bounds.Size() / CellSize);

    // Every cell gets a floor that cannot be walked on; the ground is then marked on it by the cells' centres.
    const auto field = Own(rcAllocHeightfield(), rcFreeHeightField);
    Require(
        rcCreateHeightfield(&context, *field, int(cellCount.x), int(cellCount.y), min.data(), max.data(), CellSize, 1));
    for (int y = 0; y < field->height; ++y) {
        for (int x = 0; x < field->width; ++x) {
            // Recast leaves null spans out of the compact field, where the polygons are marked
            // later. The floor therefore gets a temporary area of its own, one below the walkable
            // one.
            Require(rcAddSpan(&context, *field, x, y, 0, 1, RC_WALKABLE_AREA - 1, 1));
        }
    }
    auto cells = Own(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Require(rcBuildCompactHeightfield(&context, 1, 1, *field, *cells));

    // The heights from -1 to 1 span the whole field, so only a polygon's outline decides which
    // cells it marks.
    const auto mark = [&](const std::vector<NavGeometry::Polygon>& polygons, unsigned char area) {
        for (const NavGeometry::Polygon& polygon : polygons) {
            rcMarkConvexPolyArea(&context, Lift(polygon).data(), int(polygon.size()), -1, 1, area, *cells);
        }
    };
    mark(geometry.ground, RC_WALKABLE_AREA);
    // Where an obstacle lies on ground, its null area is written last and wins.
    mark(geometry.obstacles, RC_NULL_AREA);
    // Cells that no polygon touched still carry the temporary area, and become unwalkable here.
    // The cast gives std::replace two values of the same type.
    std::replace(cells->areas, cells->areas + cells->spanCount, RC_WALKABLE_AREA - 1, int(RC_NULL_AREA));

    // A radius of 0.3 is 3 cells of 0.1. Rounding, not truncating, keeps a quotient a hair below 3
    // from becoming 2. Because the mesh is shrunk in advance, queries can treat a walker as a
    // point.
    Require(rcErodeWalkableArea(&context, int(std::lround(NavMesh::WalkerRadius / CellSize)), *cells));
    return cells;
}

auto TracePolygons(rcContext& context, rcCompactHeightfield& cells)
{
    // Both region limits are areas in cells of 0.01 square units: 16 cells are 0.16 and 400 cells
    // are 4 square units.
    constexpr int smallestIslandCells = 16;
    constexpr int mergeRegionsBelowCells = 400;
    constexpr float outlineErrorCells = 1.1f;

    Require(rcBuildDistanceField(&context, cells));
    Require(rcBuildRegions(&context, cells, 0, smallestIslandCells, mergeRegionsBelowCells));
    const auto contours = Own(rcAllocContourSet(), rcFreeContourSet);
    Require(rcBuildContours(&context, cells, outlineErrorCells, 40, *contours));
    auto polygons = Own(rcAllocPolyMesh(), rcFreePolyMesh);
    Require(rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons));
    // Recast leaves the flags to its caller, and Detour's default filter passes only polygons with
    // a flag set. Without this, queries would find nothing.
    std::fill_n(polygons->flags, polygons->npolys, 1);
    return polygons;
}

} // namespace

struct NavMesh::Data {
    struct Place {
        dtPolyRef polygon = 0;
        Point point{};
    };

    // Detour searches a box, so the distance check cuts the result down to a circle. With a radius
    // of 2, a point 1.5 away on both axes is about 2.12 off and is refused. The polygon stays 0
    // when the box holds none.
    std::optional<Place> Locate(Vec2 point, float radius) const
    {
        const Point extents{radius, 2, radius};
        Place place;
        query.findNearestPoly(Lift(point).data(), extents.data(), &filter, &place.polygon, place.point.data());
        if (place.polygon == 0 || glm::distance(Flatten(place.point), point) > radius) {
            return std::nullopt;
        }
        return place;
    }

    // The query keeps a pointer to this mesh, so the two live together at one fixed address.
    // Copies of a NavMesh share them, including the search nodes that findPath overwrites, so path
    // searches on copies must not overlap in time.
    dtNavMesh mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;
};

NavMesh::NavMesh() = default;

NavMesh::NavMesh(const NavGeometry& geometry)
{
    // With no corners the bounds would stay inside out and no grid could be sized.
    if (geometry.ground.empty()) {
        return;
    }
    rcContext context(false);
    const auto polygons = TracePolygons(context, *FindWalkableCells(context, geometry));
    // Obstacles and shrinking can use up all the ground. That leaves an empty mesh; going on would
    // make Detour's builder fail and Require throw.
    if (polygons->npolys == 0) {
        return;
    }

    dtNavMeshCreateParams tile{};
    tile.verts = polygons->verts;
    tile.vertCount = polygons->nverts;
    tile.polys = polygons->polys;
    tile.polyAreas = polygons->areas;
    tile.polyFlags = polygons->flags;
    tile.polyCount = polygons->npolys;
    tile.nvp = polygons->nvp;
    tile.walkableHeight = 1;
    tile.walkableClimb = 1;
    tile.cs = polygons->cs;
    tile.ch = polygons->ch;
    // Walkers look for their polygon in every step; the tree spares them a walk over all of them.
    tile.buildBvTree = true;
    std::copy_n(polygons->bmin, 3, tile.bmin);
    std::copy_n(polygons->bmax, 3, tile.bmax);

    unsigned char* bytes = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&tile, &bytes, &size));
    _data = std::make_shared<Data>();
    // The flag hands the bytes over to the mesh, which frees them with the tile.
    Require(dtStatusSucceed(_data->mesh.init(bytes, size, DT_TILE_FREE_DATA)));
    Require(dtStatusSucceed(_data->query.init(&_data->mesh, 2048)));
}

std::optional<Vec2> NavMesh::Nearest(Vec2 point, float radius) const
{
    const auto place = _data ? _data->Locate(point, radius) : std::nullopt;
    return place ? std::optional(Flatten(place->point)) : std::nullopt;
}

std::vector<Vec2> NavMesh::FindPath(Vec2 from, Vec2 to) const
{
    const auto start = _data ? _data->Locate(from, PathSnapRadius) : std::nullopt;
    const auto goal = _data ? _data->Locate(to, PathSnapRadius) : std::nullopt;
    if (!start || !goal) {
        return {};
    }

    std::array<dtPolyRef, MaxPathLength> corridor;
    int corridorLength = 0;
    // When the goal is out of reach, the corridor ends at the polygon closest to it, and
    // findStraightPath then moves the end point onto that last polygon.
    _data->query.findPath(start->polygon, goal->polygon, start->point.data(), goal->point.data(), &_data->filter,
                          corridor.data(), &corridorLength, MaxPathLength);

    std::array<float, 3 * MaxPathLength> coordinates;
    int cornerCount = 0;
    _data->query.findStraightPath(start->point.data(), goal->point.data(), corridor.data(), corridorLength,
                                  coordinates.data(), nullptr, nullptr, &cornerCount, MaxPathLength);

    std::vector<Vec2> corners;
    for (int i = 0; i < cornerCount; ++i) {
        // Corners come as three floats each, with the height in the middle: corner 2 is read from
        // entries 6 and 8.
        corners.emplace_back(coordinates[3 * i], coordinates[3 * i + 2]);
    }
    return corners;
}

Vec2 NavMesh::Slide(Vec2 from, Vec2 to) const
{
    if (!_data) {
        return to;
    }
    // The small search is the usual case, and much the cheaper.
    auto start = _data->Locate(from, CellSize);
    if (!start) {
        start = _data->Locate(from, RescueRadius);
    }
    if (!start) {
        return to;
    }

    // The move is applied to the snapped start, so snapping changes neither its direction nor its
    // length. Going from (5, 5) to (5.1, 5) with a start snapped to (5, 4.8) aims at (5.1, 4.8).
    const Point goal = Lift(Flatten(start->point) + (to - from));
    Point end = start->point;
    std::array<dtPolyRef, 16> visited;
    int visitedCount = 0;
    _data->query.moveAlongSurface(start->polygon, start->point.data(), goal.data(), &_data->filter, end.data(),
                                  visited.data(), &visitedCount, int(visited.size()));
    return Flatten(end);
}

} // namespace fizz
