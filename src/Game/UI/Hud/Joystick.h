#pragma once

#include "Engine/Input/Handlers.h"
#include "Engine/Widgets/Rect.h"

namespace fizz {

class Image;

// The open floor as a control. The stick comes up under a finger and steers the bird, at its full speed however short
// the move; every release is also a tap on the floor, after a move too; two fingers or the wheel zoom. It holds the
// drags of its fingers, so that nothing under it takes them, and steers by every move of the finger.
class Joystick : public Widget, public PointerHandler, public DragHandler, public WheelHandler {
public:
    Ref<Image> joystickBack;
    Ref<Image> joystickHead; // A child of the back.
    float zoomSpeed = 0.01f; // Of the camera's half-height, for each pixel of a pinch.

    // As a stage starts to load: the camera goes back to its usual size.
    void Init();

    // Whether the stick is drawn at all; and whether it shows at the moment, as it does under a finger.
    void ActiveJoystice(bool active);
    void ShowJoystick();
    void HideJoystick();

private:
    void Update() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerMove(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnWheel(float notches) override;

    void OnTouch(Vec2 position);
    void Pinch(float pixelsApart);

    float _minCamera = 0;
    float _maxCamera = 0;
    Vec2 _direction{0};
    bool _isTouch = false;
    bool _isDrag = false; // Nothing marks a drag: a release after a move taps as well.
};

} // namespace fizz
