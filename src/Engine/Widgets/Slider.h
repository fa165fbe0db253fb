#pragma once

#include "Engine/Widgets/Button.h"

namespace fizz {

class Image;

// A value from 0 to 1 along a bar. One that is not interactable is a progress bar.
class Slider final : public Control, public DragHandler {
public:
    Ref<Image> fill;  // Its fill amount shows the value.
    Ref<Rect> handle; // Optional; it runs from the left edge of its parent to the right.
    Signal<float> onValueChanged;

    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

private:
    void Awake() override { SetValueWithoutNotify(_value); }
    void OnPointerDown(const PointerEvent& event) override { Follow(event); }
    bool TakesDrag(Vec2) const override { return IsInteractable(); }
    void OnDrag(const PointerEvent& event) override { Follow(event); }

    void Follow(const PointerEvent& event);

    float _value = 0;
};

} // namespace fizz
