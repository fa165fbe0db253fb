/*
 * Collects the polygons of running areas in world space, builds a mesh from them in a job, and
 * adopts it in a callback.
 */
#include "Engine/Navigation/NavSurface.h"

#include "Engine/Base/Jobs.h"
#include "Engine/Engine.h"
#include "Engine/Scene/Scene.h"

namespace fizz {
namespace {

NavGeometry CollectGeometry()
{
    NavGeometry geometry;
    for (const NavArea* area : Engine::Get().scene().root().GetAllInChildren<NavArea>()) {
        if (!area->IsRunning() || area->node().IsDestroyed()) {
            continue;
        }
        auto& polygons = area->kind == NavArea::Kind::Ground ? geometry.ground : geometry.obstacles;
        NavGeometry::Polygon& polygon = polygons.emplace_back();
        for (const Vec2 corner : area->shape.points) {
            polygon.push_back(area->node().World() * corner);
        }
    }
    return geometry;
}

} // namespace

void NavSurface::Rebuild(Callback<> done)
{
    ++_pendingBuilds;
    const auto adopt = [this, build = ++_startedBuilds, done = std::move(done)](NavMesh& built) {
        --_pendingBuilds;
        // Builds may finish out of order. If build 2 arrives first, build 1 is dropped when it
        // comes, yet still lowers the pending count and runs its callback.
        if (build > _meshBuild) {
            _meshBuild = build;
            _mesh = std::move(built);
        }
        done();
    };
    // The geometry is gathered before the job starts, so the job works without the scene.
    Engine::Get().jobs().Run<NavMesh>([geometry = CollectGeometry()] { return NavMesh(geometry); }, {this, adopt});
}

} // namespace fizz
