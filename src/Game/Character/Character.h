#pragma once

#include "Engine/Base/Math.h"
#include "Engine/Scene/Component.h"

namespace fizz {

class Animator;
class CharacterAnimatorController;
class ProductStacker;

// A bird that moves on the stage. Its node stands on the ground, faces left and is mirrored to face right.
class Character : public Component {
public:
    // Set by the template. The body holds all that is drawn; the animator's states are in BirdAnimation.h.
    Ref<Node> bodyTransform;
    Ref<Animator> bodyAnimator;
    Ref<CharacterAnimatorController> animatorController;
    Ref<ProductStacker> productStacker;

    // Footprints.
    bool isLeftFootstep = false;
    bool isEnableFootsteop = false;
    Vec2 moveDir{0};
    void AddFootstep();

    // Moves the bird there at once. Birds lower on the screen are drawn in front.
    void StandAt(Vec2 position);

protected:
    void Awake() override;

    void Face(bool isLeft);

    // Notes the direction of a step, and whether the ground here takes footprints.
    void TrackStep(Vec2 direction);
};

} // namespace fizz
