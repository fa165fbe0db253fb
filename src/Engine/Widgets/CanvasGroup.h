#pragma once

#include "Engine/Widgets/Rect.h"

namespace fizz {

// Fades, locks or lets presses through all the widgets on and below its node.
class CanvasGroup final : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

// What lies below its node is neither seen nor hit outside its rectangle.
class Mask final : public Widget {
public:
    Padding padding; // Negative to let more show.

    Box Window() const { return padding.Inside(rect().LocalBox()); }
};

} // namespace fizz
