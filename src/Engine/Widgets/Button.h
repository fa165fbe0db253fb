#pragma once

#include "Engine/Base/Signal.h"
#include "Engine/Input/Handlers.h"
#include "Engine/Widgets/Rect.h"

namespace fizz {

// A widget that the player works. One that is not interactable still stops presses, and does nothing with them.
class Control : public Widget, public PointerHandler {
public:
    bool interactable = true;

    // Whether it is interactable, and no canvas group above it says otherwise.
    bool IsInteractable() const;

protected:
    void OnAttached() override;
};

class Button : public Control {
public:
    Signal<> onClick;
    Signal<bool> onPressedChanged; // For the look. Being hidden while held counts as a release.

    bool IsPressed() const { return _isPressed; }

protected:
    void OnDisable() override { SetPressed(false); }

private:
    void OnPointerDown(const PointerEvent&) override { SetPressed(IsInteractable()); }
    void OnPointerUp(const PointerEvent&) override { SetPressed(false); }
    void OnPointerClick(const PointerEvent&) override;

    void SetPressed(bool isPressed);

    bool _isPressed = false;
};

// A button that a click switches on and off.
class Toggle final : public Button {
public:
    Toggle();

    // Each is shown in its state; both are optional.
    Ref<Node> onMark;
    Ref<Node> offMark;
    Signal<bool> onValueChanged;

    bool IsOn() const { return _isOn; }
    void SetOn(bool isOn);
    void SetOnWithoutNotify(bool isOn);

private:
    void Awake() override { SetOnWithoutNotify(_isOn); }

    bool _isOn = false;
};

} // namespace fizz
