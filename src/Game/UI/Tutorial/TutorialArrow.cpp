/*
 * Puts the tutorial arrow at a target and starts the animation that suits its direction. The
 * screen and floor variants differ only in the offset and in resetting the scale, and both end in
 * PointAt. The position is read once, so the arrow does not follow a target that moves.
 */
#include "Game/UI/Tutorial/TutorialArrow.h"

#include "Engine/Animation/Animator.h"
#include "Game/Core/PrefabManager.h"

namespace fizz {
namespace {

// Both in pixels from the target.
Vec2 OffsetOnScreen(TutorialArrow::Dir dir)
{
    using enum TutorialArrow::Dir;
    // The direction is where the arrow points, so it stands on the opposite side: Left puts it 140
    // to the right of the target, and Top 100 below it.
    switch (dir) {
    case Left:
        return {140, 0};
    case Right:
        return {-140, 0};
    case Top:
        return {0, -100};
    case Bottom:
        return {0, 140};
    default:
        return {0, 0};
    }
}

float HeightOnFloor(TutorialStep_InGame step)
{
    using enum TutorialStep_InGame;
    switch (step) {
    case Purchase_Counter:
    case Purchase_Display:
    case Purchase_Farm:
        return 280;
    case Stack:
    case Display:
    case Counter_GetMoney:
        return 160;
    default:
        return 0;
    }
}

} // namespace

void TutorialArrow::ShowTutorialArrow(const Node& target, Dir dir)
{
    PointAt(target, dir, OffsetOnScreen(dir));
}

void TutorialArrow::ShowTutorialArrow_InGame(TutorialStep_InGame step, const Node& target, Dir dir)
{
    // A pooled arrow is placed under a new parent, so its own scale is set afresh.
    node().SetLocalScale(1);
    PointAt(target, dir, {0, HeightOnFloor(step)});
}

void TutorialArrow::PointAt(const Node& target, Dir dir, Vec2 offset)
{
    node().SetActive(true);
    node().SetPosition(target.Position());
    baseTransform->SetLocalPosition(offset);
    SetDirection(dir);
}

void TutorialArrow::SetDirection(Dir dir)
{
    // None and LongTouch keep the former state. Left gives "Horizontal" with scale {-1, 1} and Top
    // gives "Vertical" with {1, -1}; Right and Bottom are not mirrored.
    if (dir != Dir::None && dir != Dir::LongTouch) {
        node().Get<Animator>()->SetTrigger(dir == Dir::Left || dir == Dir::Right ? "Horizontal" : "Vertical");
        baseTransform->SetLocalScale({dir == Dir::Left ? -1 : 1, dir == Dir::Top ? -1 : 1});
    }
}

void TutorialArrow::Kill()
{
    PrefabManager::Instance()->KillPrefab(KEY_Tutorial_Arrow, node());
}

} // namespace fizz
