/*
 * Places and turns a bird's node and leaves its footprints. TrackStep stores the direction and
 * whether prints are allowed, and AddFootstep reads both later, when the animation reports a step.
 */
#include "Game/Character/Character.h"

#include "Game/Character/CharacterAnimatorController.h"
#include "Game/Character/DecalEffect.h"
#include "Game/Core/PrefabManager.h"
#include "Game/InGame/StageObject.h"

#include <cmath>

namespace fizz {
namespace {

constexpr float FootprintOffset = 0.35f;
constexpr float FootprintSeconds = 1;

} // namespace

void Character::Awake()
{
    if (animatorController) {
        animatorController->InitAnimatorController(*this);
    }
}

void Character::StandAt(Vec2 position)
{
    node().SetPosition(position);
    node().SetZ(0);
    // Only the body's depth follows y; the node itself stays at depth 0.
    bodyTransform->SetLocalZ(position.y);
}

void Character::Face(bool isLeft)
{
    node().SetLocalScale({isLeft ? 1 : -1, 1});
}

void Character::TrackStep(Vec2 direction)
{
    moveDir = direction;
    const Ref<StageObject> stage = StageObject::Current();
    // Prints are allowed only at or below the height of the footstep area's node.
    isEnableFootsteop = stage && stage->footstepArea && stage->footstepArea->Position().y >= node().Position().y;
}

void Character::AddFootstep()
{
    const Ref<StageObject> stage = StageObject::Current();
    if (!isEnableFootsteop || !stage) {
        return;
    }
    auto* footprint = PrefabManager::Instance()->GetPrefab<DecalEffect>(KEY_Effect_Sprite, stage->node());
    // The sides alternate: from false the first print lies 0.35 to the right, the next 0.35 to the
    // left.
    const float side = std::exchange(isLeftFootstep, !isLeftFootstep) ? -1 : 1;
    footprint->node().SetPosition(node().Position() + Vec2{side * FootprintOffset, 0});
    footprint->node().SetZ(node().Z() + 0.1f);
    // Walking up gives 0 degrees and walking right gives -90.
    footprint->node().SetLocalRotation(moveDir == Vec2{0} ? 0 : Degrees(std::atan2(-moveDir.x, moveDir.y)));
    footprint->StartDecal(FootprintSeconds);
}

} // namespace fizz
