#pragma once

#include "Engine/Tween/Tween.h"
#include "Engine/Widgets/Button.h"

namespace fizz::kit {

// Squashes its node while a button is held, and lets it spring back. It works on the node's pose, so the node's own
// scale stays free for tweens.
class Squash final : public Component {
public:
    explicit Squash(fizz::Button& button);

private:
    void OnPressedChanged(bool isPressed);

    float _amount = 0;
    Tween _tween;
};

} // namespace fizz::kit
