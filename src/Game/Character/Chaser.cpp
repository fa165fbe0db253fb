#include "Game/Character/Chaser.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Navigation/NavSurface.h"
#include "Game/Character/BirdAnimation.h"
#include "Game/Core/GameScene.h"
#include "Game/InGame/ProductStacker.h"

#include <cmath>

namespace fizz {
namespace {

// Two places this close are the same place.
constexpr float Nearness = 0.1f;

// A destination straight above or below is moved this far right, so that the bird faces right on the way.
constexpr float AgentDrift = 0.0001f;

const NavMesh& Mesh()
{
    return GameScene::Instance()->navMeshSurface->mesh();
}

} // namespace

void Chaser::Init(Ref<Node> initTransform)
{
    bodyAnimator->SetEnabled(true);
    _isMoving = false;
    _moveCB = nullptr;
    _initPosition = node().Position();
    StandAt(_initPosition);
    GameScene::Instance()->navUpdateCallBack.ConnectOnce(this, &Chaser::Replan);

    productStacker->isScale = true;
    productStacker->Init({.parentAnimator = bodyAnimator});

    if (initTransform) {
        SetDestination(*initTransform);
    }
}

void Chaser::Kill(bool /*killByScene*/)
{
    bodyAnimator->SetEnabled(false);
    _wayPoints.clear();
    _destinationReachedEvent = nullptr;
    _currentMoveProcess.Stop();
    productStacker->Kill();
    if (const Ref<GameScene> game = GameScene::Instance()) {
        game->navUpdateCallBack.Disconnect(this, &Chaser::Replan);
    }
}

void Chaser::SetDestination(const Node& destination)
{
    _isMoving = true;
    _destinationPosition = destination.Position();
    if (glm::distance(node().Position(), _destinationPosition) < Nearness) {
        // A walk under way would otherwise go on to its old end and arrive a second time.
        _currentMoveProcess.Stop();
        return ReachProcess();
    }
    if (std::abs(node().Position().x - _destinationPosition.x) < AgentDrift) {
        _destinationPosition.x += AgentDrift;
    }
    SetWayPoints();
    if (!_currentMoveProcess.IsRunning()) {
        _currentMoveProcess = StartRoutine(MoveProcess());
    }
}

Wait Chaser::UntilStopped() const
{
    return WaitWhile([this] { return _isMoving; });
}

Routine Chaser::WalkTo(Ref<Node> place)
{
    SetDestination(*place);
    co_await UntilStopped();
}

void Chaser::SetWayPoints()
{
    _wayPoints.clear();
    if (!_isFly) {
        const std::vector<Vec2> path = SmoothPath(Mesh().FindPath(node().Position(), _destinationPosition));
        _wayPoints.assign(path.begin(), path.end());
    }
    _wayPoints.push_back(_destinationPosition);
}

void Chaser::Replan()
{
    if (_currentMoveProcess.IsRunning()) {
        SetWayPoints();
    }
}

std::vector<Vec2> Chaser::SmoothPath(std::span<const Vec2> pathCorners) const
{
    std::vector<Vec2> points;
    for (size_t i = 0; i + 1 < pathCorners.size(); ++i) {
        const Vec2 from = pathCorners[i];
        const Vec2 to = pathCorners[i + 1];
        points.push_back(from);
        const int count = int(std::ceil(glm::distance(from, to) / reachRadius));
        for (int j = 1; j <= count; ++j) {
            points.push_back(Lerp(from, to, float(j) / float(count)));
        }
    }
    return points;
}

Routine Chaser::MoveProcess()
{
    while (!_wayPoints.empty()) {
        MoveStep();
        co_await NextFrame();
    }
    // The arrival may start the next walk.
    _currentMoveProcess = {};
    ReachProcess();
}

// A step either takes the bird toward the next way point or, once it is within reach, passes that point without
// moving. So the bird stops within reach of its destination, not on it.
void Chaser::MoveStep()
{
    const Vec2 target = _wayPoints.front();
    const Vec2 from = node().Position();
    if (glm::distance(from, target) < reachRadius) {
        _wayPoints.pop_front();
    } else {
        _isMoving = true;
        OnStep(target - from);
        productStacker->StartShakeStacker(currentMoveSpeed);
        Face(from.x - target.x > 0);
        StandAt(MoveTowards(from, target, currentMoveSpeed * DeltaTime()));
        _moveCB();
    }
    if (LeavesFootprints()) {
        TrackStep(target - node().Position());
    }
}

void Chaser::OnStep(Vec2 /*direction*/)
{
    bodyAnimator->SetTrigger(bird::Trigger::Run);
}

void Chaser::ReachProcess()
{
    _isMoving = false;
    bodyAnimator->SetTrigger(bird::Trigger::Stop);
    productStacker->ReturnShakeStacker();
    _destinationReachedEvent();
}

bool Chaser::IsExactlyOnNavMesh(Vec2 position)
{
    return Mesh().Nearest(position, Nearness).has_value();
}

std::optional<Vec2> Chaser::SmartPositionCorrection(Vec2 currentPosition)
{
    for (const float radius : {Nearness, 2.f, 5.f, 10.f, 20.f}) {
        if (const std::optional<Vec2> corrected = Mesh().Nearest(currentPosition, radius)) {
            return corrected;
        }
    }
    return std::nullopt;
}

} // namespace fizz
