/*
 * Turns a press or drag along the track into a value from 0 to 1, shows it through the fill and
 * handle, and signals changes.
 */
#include "Engine/Widgets/Slider.h"

#include "Engine/Widgets/Image.h"

namespace fizz {

void Slider::SetValue(float value)
{
    const float before = _value;
    SetValueWithoutNotify(value);
    if (_value != before) {
        onValueChanged(_value);
    }
}

void Slider::SetValueWithoutNotify(float value)
{
    // NaN fails the comparison and becomes 0, so it never reaches the fill or handle.
    _value = value > 0 ? std::min(value, 1.f) : 0;
    if (fill) {
        fill->fillAmount = _value;
    }
    if (handle) {
        handle->SetAnchor({_value, 0.5f});
    }
}

void Slider::Follow(const PointerEvent& event)
{
    if (IsInteractable()) {
        Rect& track = handle ? *handle->node().Parent()->Get<Rect>() : rect();
        const Box box = track.LocalBox();
        SetValue((track.ScreenToLocal(event.position).x - box.min.x) / box.Size().x);
    }
}

} // namespace fizz
