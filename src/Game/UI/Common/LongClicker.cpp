#include "Game/UI/Common/LongClicker.h"

#include "Engine/Engine.h"
#include "Engine/Widgets/Button.h"

namespace fizz {
namespace {

constexpr float Quickening = 0.95f;

} // namespace

void LongClicker::Awake()
{
    _button = node().Get<Button>();
    _button->onPressedChanged.Connect(this, [this] {
        _time = preTime;
        _interval = term;
    });
}

void LongClicker::Update()
{
    if (!_button->IsPressed() || !_button->IsInteractable()) {
        return;
    }
    _time -= DeltaTime();
    if (_time <= 0) {
        _interval *= Quickening;
        _time = _interval;
        _button->onClick();
    }
}

} // namespace fizz
