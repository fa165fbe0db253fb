#pragma once

#include "Engine/Scene/Component.h"

namespace fizz {

class Button;

// Repeats the click of the button on its node, ever faster, for as long as it is held and can be worked.
// Whatever opens over the button ends the hold.
class LongClicker : public Component {
public:
    float preTime = 0.5f; // Until the first repeat.
    float term = 0.2f;    // What the pauses between repeats shrink from.

private:
    void Awake() override;
    void Update() override;
    bool IsCovered() const;

    Ref<Button> _button;
    bool _isHeld = false;
    float _time = 0;
    float _interval = 0;
};

} // namespace fizz
