/*
 * Turns a held button into a run of clicks: the press signal sets the timers, and Update counts
 * them down and raises onClick.
 */
#include "Game/UI/Common/LongClicker.h"

#include "Engine/Engine.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/Node.h"
#include "Engine/Widgets/Button.h"

namespace fizz {
namespace {

constexpr float Quickening = 0.95f;

} // namespace

void LongClicker::Awake()
{
    _button = node().Get<Button>();
    _button->onPressedChanged.Connect(this, [this](bool isPressed) {
        _isHeld = isPressed;
        _time = preTime;
        _interval = term;
    });
}

bool LongClicker::IsCovered() const
{
    const Node* top = Input::Get().PressTargetAt(_button->rect().ScreenBox().Centre());
    return top && top->GetInParents<Button>() != _button.Get();
}

void LongClicker::Update()
{
    _isHeld = _isHeld && !IsCovered();
    if (!_isHeld || !_button->IsInteractable()) {
        return;
    }
    _time -= DeltaTime();
    if (_time <= 0) {
        // The interval shrinks before its first use: with a term of 0.2 the pauses run 0.19, then
        // 0.1805 seconds.
        _interval *= Quickening;
        _time = _interval;
        _button->onClick();
    }
}

} // namespace fizz
