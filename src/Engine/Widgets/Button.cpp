/*
 * Turns pointer events into click, press and toggle signals. SetPressed and SetOn signal only on a
 * change, and a Toggle flips by listening to its own onClick, so the interactable check in
 * OnPointerClick covers it too.
 */
#include "Engine/Widgets/Button.h"

#include "Engine/Widgets/CanvasGroup.h"

#include <utility>

namespace fizz {

bool Control::IsInteractable() const
{
    for (const Node* above = &node(); above; above = above->Parent()) {
        if (const auto* group = above->Get<CanvasGroup>(); group && !group->interactable) {
            return false;
        }
    }
    return interactable;
}

void Control::OnAttached()
{
    Widget::OnAttached();
    rect().isHitTarget = true;
}

void Button::OnPointerClick(const PointerEvent&)
{
    if (IsInteractable()) {
        onClick();
    }
}

void Button::SetPressed(bool isPressed)
{
    // Stored before the signal fires, so a handler that calls IsPressed reads the new value.
    if (std::exchange(_isPressed, isPressed) != isPressed) {
        onPressedChanged(isPressed);
    }
}

Toggle::Toggle()
{
    onClick.Connect(this, [this] { SetOn(!_isOn); });
}

void Toggle::SetOn(bool isOn)
{
    if (isOn != _isOn) {
        SetOnWithoutNotify(isOn);
        onValueChanged(isOn);
    }
}

void Toggle::SetOnWithoutNotify(bool isOn)
{
    _isOn = isOn;
    if (onMark) {
        onMark->SetActive(isOn);
    }
    if (offMark) {
        offMark->SetActive(!isOn);
    }
}

} // namespace fizz
