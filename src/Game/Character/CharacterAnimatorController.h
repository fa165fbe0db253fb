#pragma once

#include "Engine/Scene/Component.h"

namespace fizz {

class Character;

// Passes the events of the animator on its node to a character.
class CharacterAnimatorController : public Component {
public:
    void InitAnimatorController(Character& character);
    void AddFootstep();

private:
    void Awake() override;

    Ref<Character> _character;
};

} // namespace fizz
