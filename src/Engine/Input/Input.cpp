/*
 * Turns raw pointer, wheel and key events into calls on the components of scene nodes. The feeding
 * methods only queue closures, and Deliver runs them in order once a step, so targets are looked
 * up in the scene as the earlier events left it. A press fixes the nodes that its finger deals
 * with: the one hit, the one pressed and later the one dragged. Moves and the release go to those,
 * whatever lies under the finger by then.
 */
#include "Engine/Input/Input.h"

#include "Engine/Engine.h"
#include "Engine/Scene/Node.h"

#include <utility>

namespace fizz {
namespace {

template <class Handler>
Handler* AsRunning(Component& component)
{
    // Handler is a separate base beside Component, so only a dynamic_cast gets from one to the
    // other. It gives null for a component that is no such handler.
    return component.IsRunning() ? dynamic_cast<Handler*>(&component) : nullptr;
}

// The nearest node, from `node` upwards, with a running handler that accepts.
template <class Handler, class Predicate>
Node* FindTarget(Node* node, Predicate accepts)
{
    for (; node; node = node->Parent()) {
        for (const auto& component : node->Components()) {
            if (const Handler* handler = AsRunning<Handler>(*component); handler && accepts(*handler)) {
                return node;
            }
        }
    }
    return nullptr;
}

template <class Handler>
Node* FindTarget(Node* node)
{
    return FindTarget<Handler>(node, [](const Handler&) { return true; });
}

// By index, since a handler may add components.
template <class Handler, class Parameter>
void Send(Node* node, void (Handler::*hook)(Parameter), std::type_identity_t<Parameter> argument)
{
    // Whether a component runs is asked at its turn, so one that an earlier handler stopped is
    // passed over. A null node gets nothing, which callers rely on.
    for (size_t i = 0; node && i < node->Components().size(); ++i) {
        Component& component = *node->Components()[i];
        if (Handler* handler = AsRunning<Handler>(component)) {
            Guarded(component, [&] { (handler->*hook)(argument); });
        }
    }
}

} // namespace

Input& Input::Get()
{
    return Engine::Get().Shared<Input>();
}

void Input::Press(Vec2 position, int64_t finger)
{
    _pending.push_back([=, this] { DeliverPress(position, finger); });
}

void Input::Move(Vec2 position, int64_t finger)
{
    _pending.push_back([=, this] { DeliverMove(position, finger); });
}

void Input::Release(Vec2 position, int64_t finger)
{
    // The move comes first so that the release is judged where the finger ended. Pressed at x 100
    // and released at x 140 with no move between, it still begins and ends a drag if a handler
    // takes it.
    Move(position, finger);
    _pending.push_back([=, this] { DeliverRelease(finger, false); });
}

void Input::TurnWheel(Vec2 position, float notches)
{
    _pending.push_back([=, this] {
        Node* target = FindTarget<WheelHandler>(Raycast(position), std::mem_fn(&WheelHandler::TakesWheel));
        Send(target, &WheelHandler::OnWheel, notches);
    });
}

void Input::PressKey(KeyCode key)
{
    _pending.push_back([=, this] { DeliverKey(key); });
}

void Input::HoldLetter(char letter, bool isHeld)
{
    // Queued as well, so a letter does not change between two updates of the same step.
    _pending.push_back([=, this] {
        if (isHeld) {
            _heldLetters.insert(letter);
        } else {
            _heldLetters.erase(letter);
        }
    });
}

void Input::Type(std::string utf8)
{
    _pending.push_back([this, text = std::move(utf8)] { Send(KeyboardOwner(), &KeyHandler::OnText, text); });
}

std::vector<Node*> Input::RaycastAll(Vec2 position) const
{
    return hitTest ? hitTest(position) : std::vector<Node*>{};
}

Node* Input::Raycast(Vec2 position) const
{
    const std::vector<Node*> hits = RaycastAll(position);
    return hits.empty() ? nullptr : hits.front();
}

Node* Input::PressTargetAt(Vec2 position) const
{
    return FindTarget<PointerHandler>(Raycast(position));
}

Node* Input::KeyboardOwner() const
{
    return _keyboardOwner && _keyboardOwner->IsActiveInHierarchy() ? _keyboardOwner.Get() : nullptr;
}

void Input::SetKeyboardOwner(Node* node)
{
    _keyboardOwner = node;
}

void Input::Deliver()
{
    _wasBackPressed = false;
    for (Finger& finger : _fingers) {
        finger.delta = {};
    }
    // Takes the whole queue first: what a handler feeds in meanwhile waits for the next step and
    // cannot disturb this loop.
    for (const auto& deliver : std::exchange(_pending, {})) {
        deliver();
    }
}

// Queued like any event, so that a press that is still waiting is let go too and no handler is entered twice.
void Input::CancelTouches()
{
    _pending.push_back([this] {
        while (!_fingers.empty()) {
            DeliverRelease(_fingers.back().finger, true);
        }
    });
}

Input::Finger* Input::FindFinger(int64_t finger)
{
    const auto found = std::ranges::find(_fingers, finger, &Touch::finger);
    return found == _fingers.end() ? nullptr : &*found;
}

void Input::DeliverPress(Vec2 position, int64_t id)
{
    // A finger that is already down loses its old press first, which keeps each number in _fingers
    // at most once.
    DeliverRelease(id, true);
    _pointerPosition = position;

    Node* hit = Raycast(position);
    Node* pressed = FindTarget<PointerHandler>(hit);
    if (pressed != _keyboardOwner.Get()) {
        _keyboardOwner = nullptr;
    }
    // The hit node is kept beside the pressed one because the search for a drag handler starts
    // there, and may find one below the pressed node.
    _fingers.push_back({{id, position}, position, hit, pressed, nullptr});
    Send(pressed, &PointerHandler::OnPointerDown, {.position = position, .pressPosition = position});
}

void Input::DeliverMove(Vec2 position, int64_t id)
{
    Finger* finger = FindFinger(id);
    // A mouse that moves with no button down ends here, so PointerPosition does not follow it.
    if (!finger || finger->position == position) {
        return;
    }
    const PointerEvent event{position, position - finger->position, finger->pressPosition};
    finger->position = _pointerPosition = position;
    finger->delta += event.delta;

    Send(finger->pressed.Get(), &PointerHandler::OnPointerMove, event);
    // Measured from the press, not from the last move: three moves of 4 in one direction begin the
    // drag at 12. It is tried once per press, even if nobody takes it.
    if (!finger->hasLeftThreshold && glm::distance(position, finger->pressPosition) >= DragThreshold) {
        finger->hasLeftThreshold = true;
        BeginDrag(*finger, event);
    }
    Send(finger->dragged.Get(), &DragHandler::OnDrag, event);
}

// A drag that goes to another node than the press did takes the press away: a list scrolls, its button lets go.
void Input::BeginDrag(Finger& finger, PointerEvent event)
{
    const Vec2 direction = event.position - event.pressPosition;
    finger.dragged = FindTarget<DragHandler>(finger.hit.Get(),
                                             [=](const DragHandler& handler) { return handler.TakesDrag(direction); });
    Send(finger.dragged.Get(), &DragHandler::OnBeginDrag, event);
    if (finger.dragged && finger.dragged != finger.pressed) {
        event.isCancelled = true;
        // Emptied before the handlers hear of it, so the later release sends no second pointer-up
        // and no click.
        Send(std::exchange(finger.pressed, nullptr).Get(), &PointerHandler::OnPointerUp, event);
    }
}

void Input::DeliverRelease(int64_t id, bool isCancelled)
{
    const Finger* finger = FindFinger(id);
    if (!finger) {
        return;
    }
    _pointerPosition = finger->position;
    const PointerEvent event{finger->position, {}, finger->pressPosition, isCancelled};
    Node* pressed = finger->pressed.Get();
    // Decided before the pointer-up is sent, since its handlers may hide or move what lies under
    // the finger.
    const bool isClick = pressed && !isCancelled && !finger->dragged && PressTargetAt(event.position) == pressed;

    Send(pressed, &PointerHandler::OnPointerUp, event);
    if (isClick) {
        Send(pressed, &PointerHandler::OnPointerClick, event);
    }
    Send(finger->dragged.Get(), &DragHandler::OnEndDrag, event);
    // Removed last, so that the handlers above still find the finger among the touches.
    std::erase_if(_fingers, [=](const Finger& other) { return other.finger == id; });
}

void Input::DeliverKey(KeyCode key)
{
    if (Node* owner = KeyboardOwner()) {
        if (key == KeyCode::Back || key == KeyCode::Enter) {
            // Given up before the handler hears the key, so a handler that claims the keyboard
            // again keeps it.
            _keyboardOwner = nullptr;
        }
        Send(owner, &KeyHandler::OnKey, key);
    } else if (key == KeyCode::Back) {
        _wasBackPressed = true;
        onBack();
    }
}

} // namespace fizz
