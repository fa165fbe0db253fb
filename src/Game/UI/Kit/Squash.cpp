#include "Game/UI/Kit/Squash.h"

namespace fizz::kit {
namespace {

constexpr Vec2 HeldScale{0.95f, 0.9f};

} // namespace

Squash::Squash(fizz::Button& button)
{
    button.onPressedChanged.Connect(this, &Squash::OnPressedChanged);
}

// The release always starts from the full squash, so that the shortest tap shows too.
void Squash::OnPressedChanged(bool isPressed)
{
    const auto show = [this](float amount) {
        _amount = amount;
        node().SetPose({.scale = Lerp(Vec2{1}, HeldScale, amount)});
    };
    _tween.Kill();
    _tween = isPressed ? tween::Value(*this, _amount, 1.f, 0.06f, show)
                       : tween::Value(*this, 1.f, 0.f, 0.22f, show).SetEase(Ease::OutBack);
    _tween.SetTimeBase(TimeBase::Real);
}

} // namespace fizz::kit
