#pragma once

#include "Engine/Base/Callback.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Component.h"

namespace fizz {

// A polygon that the mesh is built from while its node is active: ground to walk on, or an obstacle on it.
class NavArea : public Component {
public:
    enum class Kind { Ground, Obstacle };

    NavArea(Kind areaKind, Shape polygon) : kind(areaKind), shape(std::move(polygon)) {}

    Kind kind;
    Shape shape;
};

// Holds the navigation mesh, and rebuilds it on another thread.
class NavSurface : public Component {
public:
    // The last finished mesh; empty before the first.
    const NavMesh& mesh() const { return _mesh; }

    // Builds from the scene's enabled areas as they are now. It takes at least a step; of several under way the newest
    // counts, and `done` runs for each.
    void Rebuild(Callback<> done = {});
    bool IsBuilding() const { return _pendingBuilds > 0; }

private:
    NavMesh _mesh;
    int _startedBuilds = 0;
    int _meshBuild = 0;
    int _pendingBuilds = 0;
};

} // namespace fizz
