/*
 * Builds the widget tweens from a getter and a setter on a live component, which is also passed as
 * the target.
 */
#include "Engine/Widgets/Graphic.h"

#include "Engine/Widgets/CanvasGroup.h"

namespace fizz::tween {
namespace {

// Both closures keep a reference to the field, not a copy, so `field` has to be a member of
// `owner` or live as long.
template <class T>
Tween Field(const Object& owner, T& field, T to, float seconds)
{
    return To(owner, [&field] { return field; }, [&field](T value) { field = value; }, to, seconds);
}

} // namespace

Tween Fade(Graphic& graphic, float alpha, float seconds)
{
    return Field(graphic, graphic.color.a, alpha, seconds);
}

Tween Fade(CanvasGroup& group, float alpha, float seconds)
{
    return Field(group, group.alpha, alpha, seconds);
}

Tween Tint(Graphic& graphic, Color to, float seconds)
{
    return Field(graphic, graphic.color, to, seconds);
}

Tween AnchoredMove(Rect& rect, Vec2 to, float seconds)
{
    return To(
        rect, [&rect] { return rect.AnchoredPosition(); }, [&rect](Vec2 at) { rect.SetAnchoredPosition(at); }, to,
        seconds);
}

} // namespace fizz::tween
