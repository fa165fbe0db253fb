/*
 * Plays a list of steps, each as its own routine that waits for its start time, so their order in
 * the list does not matter unless times are equal. A step plays its animations, then switches
 * objects on or off, then starts its moves.
 */
#include "Game/Core/CustomTimeline.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Engine.h"

namespace fizz {

void CustomTimeline::ActivateTimeline()
{
    // Ends the routines of an earlier run, which would otherwise act alongside the new ones.
    StopAllRoutines();
    for (const Step& step : steps) {
        StartRoutine(RunStep(step));
    }
}

Routine CustomTimeline::RunStep(Step step)
{
    co_await WaitSeconds(step.startTime);
    for (const auto& [animator, state] : step.animationList) {
        animator->Play(state);
    }
    for (const auto& [object, isActive] : step.activeList) {
        object->SetActive(isActive);
    }
    for (const StepMovement& movement : step.movementList) {
        StartRoutine(Move(movement));
    }
}

Routine CustomTimeline::Move(StepMovement movement)
{
    // Both ends are read once, so moving the points later does not bend a move under way.
    const Vec2 start = movement.startPoint->Position();
    const Vec2 end = movement.endPoint->Position();
    for (float elapsed = 0; elapsed < movement.duration; elapsed += DeltaTime()) {
        movement.movingTarget->SetPosition(Lerp(start, end, elapsed / movement.duration));
        co_await NextFrame();
    }
    // Lands exactly on the end, which the loop stops short of. With a duration of 0 the loop is
    // skipped and the target jumps here at once.
    movement.movingTarget->SetPosition(end);
}

} // namespace fizz
