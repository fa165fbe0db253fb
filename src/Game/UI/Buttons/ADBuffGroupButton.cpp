#include "Game/UI/Buttons/ADBuffGroupButton.h"

#include "Engine/Widgets/CanvasGroup.h"
#include "Engine/Widgets/Image.h"

namespace fizz {
namespace {

constexpr float FoldSeconds = 0.1f;
constexpr float WarningSeconds = 0.5f;

} // namespace

void ADBuffGroupButton::InitButton()
{
    HUDButton::InitButton();
    SetOpen(false);
}

// The offers stay active while they are folded in, since their timers run on.
void ADBuffGroupButton::SetOpen(bool isOpen)
{
    _isOpen = isOpen;
    adGroups->blocksRaycasts = isOpen;
    tween::Fade(*adGroups, isOpen ? 1 : 0, FoldSeconds);
    tween::Scale(adGroups->node(), {isOpen ? 1 : 0.5f, 1}, FoldSeconds);
}

// The icon's holder is what shakes, so that the icon is free to fly in.
void ADBuffGroupButton::StartTimeWarning()
{
    ++_adBuffTimeWarningCount;
    if (_timeWarningTween.IsActive()) {
        return;
    }
    timeWarningIcon->SetActive(true);
    timeWarningIcon->SetLocalScale(0);
    tween::Scale(*timeWarningIcon, 1.f, WarningSeconds);

    Node& holder = *icon->node().Parent();
    tween::Complete(holder);
    _timeWarningTween = tween::ShakeRotation(holder, 1, 10, 20).SetLoops(Tween::Endless);
}

void ADBuffGroupButton::EndTimeWarning()
{
    _adBuffTimeWarningCount = std::max(_adBuffTimeWarningCount - 1, 0);
    if (_adBuffTimeWarningCount == 0) {
        timeWarningIcon->SetActive(false);
        _timeWarningTween.Kill();
        tween::Rotate(*icon->node().Parent(), 0, WarningSeconds);
    }
}

} // namespace fizz
