#pragma once

#include "Engine/Scene/Node.h"

namespace fizz {

class Animator;
class Button;
class InteractiveButton;

// A piece of scenery that answers a tap, through an invisible button that the HUD holds over it.
class InteractiveObject : public Component {
public:
    Ref<Animator> animator;
    Vec2 size{100}; // Of the button, in reference pixels.

    void InitInteractiveObject();
    // Plays its action, unless that is playing.
    virtual void Interactive();

private:
    void OnDestroy() override;

    Ref<InteractiveButton> _button;
};

class InteractiveButton : public Component {
public:
    Ref<Button> button;

    void InitInteractiveButton(InteractiveObject& interactive, Vec2 size);
};

// A piece of scenery that only stands there.
class DecoObject : public Component {
public:
    void InitDecoObject() { node().SetLocalZ(node().Position().y); }
};

} // namespace fizz
