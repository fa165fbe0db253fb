#pragma once

#include "Engine/Base/Math.h"

#include <string_view>

// What a component derives from to hear of input. An event goes to the nearest node, from the one that was hit
// upwards, that has a running handler of its kind, and there to every such handler.
namespace fizz {

// Positions are screen points: reference pixels from the top left, y down.
struct PointerEvent {
    Vec2 position{0};
    Vec2 delta{0}; // Since this finger's last event.
    Vec2 pressPosition{0};

    // On a pointer-up: the finger was not lifted; the press was lost to a drag elsewhere, or with the focus.
    bool isCancelled = false;
};

class PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    // Every move of the finger while it presses this, from the least on: also those too short to be a drag.
    virtual void OnPointerMove(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    // After the pointer-up, when the finger was lifted over what it pressed and has not dragged.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PointerHandler() = default;
};

class DragHandler {
public:
    // A drag that is declined goes to a handler further up, as from a carousel to the list that it lies in.
    virtual bool TakesDrag(Vec2 /*direction*/) const { return true; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

class WheelHandler {
public:
    virtual bool TakesWheel() const { return true; }
    // Positive is away from the player: up a list, or closer to the floor.
    virtual void OnWheel(float notches) = 0;

protected:
    ~WheelHandler() = default;
};

enum class KeyCode { Back, Enter, Backspace, Delete, Left, Right, Home, End };

// Hears the keyboard while its node has it; see Input::SetKeyboardOwner.
class KeyHandler {
public:
    virtual void OnText(std::string_view utf8) = 0;
    virtual void OnKey(KeyCode key) = 0;

protected:
    ~KeyHandler() = default;
};

} // namespace fizz
