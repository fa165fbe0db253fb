#pragma once

#include "Engine/Base/Callback.h"
#include "Game/Character/Character.h"

#include <deque>
#include <optional>
#include <span>
#include <vector>

namespace fizz {

// A bird that finds its own way: it walks along the navigation mesh to a destination, and calls back on arrival.
// Chasers are pooled; a life runs from Init to Kill.
class Chaser : public Character {
public:
    // Units a second.
    float currentMoveSpeed = 0;

    // The spacing of way points, and the distance at which one counts as reached.
    float reachRadius = 0.6f;

    // With a node, the bird sets off for it at once.
    virtual void Init(Ref<Node> initTransform);
    virtual void Kill(bool killByScene);

    // Walks to where the node is now, in place of any walk under way. A bird that is there already arrives inside
    // the call.
    void SetDestination(const Node& destination);
    bool IsMoving() const { return _isMoving; }

    // A path's corners, with points between them that are at most `reachRadius` apart.
    std::vector<Vec2> SmoothPath(std::span<const Vec2> pathCorners) const;

    // Whether a place is walkable, and the walkable place nearest to it; there is none before the mesh is built.
    static bool IsExactlyOnNavMesh(Vec2 position);
    static std::optional<Vec2> SmartPositionCorrection(Vec2 currentPosition);

protected:
    virtual void ReachProcess();

    // For routines: the end of the walk under way, and a whole walk.
    Wait UntilStopped() const;
    Routine WalkTo(Ref<Node> place);

    // Runs in every step in which the bird moves, before it moves, and chooses its animation.
    virtual void OnStep(Vec2 direction);

    // Whether the walk sets the direction and the switch that footprints read.
    virtual bool LeavesFootprints() const { return true; }

    // Stays assigned after it has run: each leg of a journey replaces it.
    Callback<> _destinationReachedEvent;

    // After every step. Init clears it.
    Callback<> _moveCB;

    Vec2 _initPosition{0};
    bool _isMoving = false;
    bool _isFly = false; // It goes straight, over whatever is in the way.

private:
    void SetWayPoints();
    void Replan();
    Routine MoveProcess();
    void MoveStep();

    Vec2 _destinationPosition{0};
    std::deque<Vec2> _wayPoints;
    RoutineHandle _currentMoveProcess;
};

} // namespace fizz
