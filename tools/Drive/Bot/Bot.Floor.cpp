/*
 * Walks the player across the floor by holding a finger on the joystick. WalkTo plans a path, and
 * Steer pushes the stick towards the next corner until the place is reached, the path runs out or
 * the time is up; LiftFinger then lets go. StandUntil checks on every step that no popup has
 * opened and the stage is still the same.
 */
#include "Drive/Bot/Bot.h"

#include "Drive/Reach.h"
#include "Engine/Input/Input.h"
#include "Engine/Navigation/NavSurface.h"
#include "Game/Character/Player.h"
#include "Game/Core/GameScene.h"
#include "Game/InGame/StageObject.h"
#include "Game/UI/Hud/Joystick.h"
#include "Game/UI/Hud/UIManager.h"

namespace fizz::drive {
namespace {

constexpr Vec2 ThumbRest{375, 1040}; // Low, so that the stick does not cover the bird.
constexpr float StickReach = 40;     // In pixels.
constexpr double LongestWalk = 20;
constexpr int StepsPerPlan = 30; // A purchase may have changed the floor meanwhile.

} // namespace

bool Bot::IsFloorFree(const Ref<StageObject>& stage) const
{
    return stage && stage == StageObject::Current() && IsStageRunning() && !TopPopup();
}

bool Bot::StandUntil(const std::function<bool()>& condition, double seconds)
{
    const Ref<StageObject> here = StageObject::Current();
    // The wait also ends when the floor is no longer free, so that is asked again to tell it from
    // success.
    return WaitUntil([&] { return !IsFloorFree(here) || condition(); }, seconds) && IsFloorFree(here);
}

bool Bot::WalkInto(Ref<Collider> zone)
{
    return WalkTo(zone->Bounds().Centre(), [&] { return zone && zone->Contains(Position()); });
}

bool Bot::WalkTo(Vec2 place, const std::function<bool()>& isThere)
{
    std::vector<Vec2> corners; // The next one last.
    int steps = 0;
    bool hasArrived = false;
    const auto advance = [&] {
        if ((hasArrived = isThere())) {
            return true;
        }
        if (steps++ % StepsPerPlan == 0) {
            corners = GameScene::Instance()->navMeshSurface->mesh().FindPath(Position(), place);
            std::ranges::reverse(corners);
        }
        // Corners within one step's travel count as passed, or the player would overshoot them and
        // turn back.
        while (!corners.empty() && glm::distance(Position(), corners.back()) < player().Speed() * StepSeconds) {
            corners.pop_back();
        }
        if (!corners.empty()) {
            Steer(Normalized(corners.back() - Position()));
        }
        // Running out of corners ends the walk, but only isThere makes it a success.
        return corners.empty();
    };
    const bool hasEndedInTime = StandUntil(advance, LongestWalk);
    // Taken before LiftFinger, because the step in there may change the stage.
    const Ref<StageObject> here = StageObject::Current();
    LiftFinger();
    return hasEndedInTime && hasArrived && IsFloorFree(here);
}

void Bot::Steer(Vec2 direction)
{
    if (!_stickCentre) {
        Node& joystick = UIManager::Instance()->joystick->node();
        _stickCentre = Input::Get().PressTargetAt(ThumbRest) == &joystick ? ThumbRest : TapPointOf(joystick);
        if (!_stickCentre) {
            return;
        }
        Input::Get().Press(*_stickCentre);
    }
    // The finger's y runs against the floor's: from (375, 1040), the direction (0, 1) moves it to
    // (375, 1000).
    Input::Get().Move(*_stickCentre + Vec2{direction.x, -direction.y} * StickReach);
}

void Bot::LiftFinger()
{
    if (std::exchange(_stickCentre, std::nullopt)) {
        Input::Get().Release(Input::Get().PointerPosition());
        Step();
    }
}

} // namespace fizz::drive
