#pragma once

#include "Engine/Base/Signal.h"
#include "Engine/Input/Handlers.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace fizz {

class Node;

// Fingers, the wheel and keys. The window or a test feeds events in at any time; they reach the game in order, in the
// input phase of the next step. Positions are screen points: reference pixels from the top left, y down.
class Input {
public:
    // How far a finger moves before its press becomes a drag.
    static constexpr float DragThreshold = 10;

    struct Touch {
        int64_t finger = 0;
        Vec2 position{0};
        Vec2 delta{0}; // In this step.
    };

    static Input& Get();

    // Feeding. The left mouse button is one finger; any number tells fingers apart. Moving or releasing a finger that
    // is not down does nothing.
    void Press(Vec2 position, int64_t finger = 0);
    void Move(Vec2 position, int64_t finger = 0);
    void Release(Vec2 position, int64_t finger = 0);
    void TurnWheel(Vec2 position, float notches);
    void PressKey(KeyCode key);
    void Type(std::string utf8);
    void HoldLetter(char letter, bool isHeld); // In lower case.

    // The fingers that are down, oldest first. A finger still counts during its own pointer-up.
    int TouchCount() const { return int(_fingers.size()); }
    const Touch& GetTouch(int index) const { return _fingers.at(size_t(index)); }
    Vec2 PointerPosition() const { return _pointerPosition; }

    // Whether a letter key is held down, for tools that are played with the keyboard.
    bool IsLetterHeld(char letter) const { return _heldLetters.contains(letter); }

    // The back key, unless it only ended the typing in a field.
    bool WasBackPressed() const { return _wasBackPressed; }
    Signal<> onBack;

    // Every hit-testable widget at a point, the topmost first; and the topmost alone, or null.
    std::vector<Node*> RaycastAll(Vec2 position) const;
    Node* Raycast(Vec2 position) const;

    // The node that a press at this point would go to, or null.
    Node* PressTargetAt(Vec2 position) const;

    // The node whose KeyHandler hears the keyboard, until Enter, the back key or a press elsewhere.
    Node* KeyboardOwner() const;
    void SetKeyboardOwner(Node* node);

    // For the engine: what answers RaycastAll; the input phase; and letting go of every finger without a click.
    std::function<std::vector<Node*>(Vec2)> hitTest;
    void Deliver();
    void CancelTouches();

private:
    struct Finger : Touch {
        Vec2 pressPosition{0};
        Ref<Node> hit;
        Ref<Node> pressed;
        Ref<Node> dragged;
        bool hasLeftThreshold = false;
    };

    Finger* FindFinger(int64_t finger);
    void DeliverPress(Vec2 position, int64_t id);
    void DeliverMove(Vec2 position, int64_t id);
    void DeliverRelease(int64_t id, bool isCancelled);
    void DeliverKey(KeyCode key);
    void BeginDrag(Finger& finger, PointerEvent event);

    std::vector<std::function<void()>> _pending;
    std::vector<Finger> _fingers;
    Vec2 _pointerPosition{0};
    Ref<Node> _keyboardOwner;
    std::set<char> _heldLetters;
    bool _wasBackPressed = false;
};

} // namespace fizz
