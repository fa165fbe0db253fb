/*
 * Relays the animator's footstep event to the character that InitAnimatorController was given;
 * other events are ignored.
 */
#include "Game/Character/CharacterAnimatorController.h"

#include "Engine/Animation/Animator.h"
#include "Game/Character/BirdAnimation.h"
#include "Game/Character/Character.h"

namespace fizz {

void CharacterAnimatorController::Awake()
{
    node().Get<Animator>()->onEvent.Connect(this, [this](std::string_view event) {
        if (event == bird::FootstepEvent) {
            AddFootstep();
        }
    });
}

void CharacterAnimatorController::InitAnimatorController(Character& character)
{
    _character = character;
}

void CharacterAnimatorController::AddFootstep()
{
    // A footstep that comes before a character has been handed over is dropped.
    if (_character) {
        _character->AddFootstep();
    }
}

} // namespace fizz
