#pragma once

#include "Engine/Tween/Tween.h"
#include "Engine/Widgets/Rect.h"

namespace fizz {

class CanvasGroup;
class Painter;

// A widget that shows something in its rectangle while it is running.
class Graphic : public Widget {
public:
    Color color;

    virtual void Paint(Painter& painter) const = 0;
};

// Tweens of widgets. The target of each is the component, not its node.
namespace tween {

Tween Fade(Graphic& graphic, float alpha, float seconds);
Tween Fade(CanvasGroup& group, float alpha, float seconds);
Tween Tint(Graphic& graphic, Color to, float seconds);
Tween AnchoredMove(Rect& rect, Vec2 to, float seconds);

} // namespace tween
} // namespace fizz
