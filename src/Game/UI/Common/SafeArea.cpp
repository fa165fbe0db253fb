/*
 * Fits the UI into the safe margins by shifting the bars from where they stand, so a second run
 * would move them again; the bottom margin counts half.
 */
#include "Game/UI/Common/SafeArea.h"

namespace fizz {
namespace {

void Raise(const Ref<Rect>& bar, float pixels)
{
    if (bar) {
        bar->SetAnchoredPosition(bar->AnchoredPosition() + Vec2{0, pixels});
    }
}

} // namespace

void SafeArea::Start()
{
    if (const Ref<Rect>& popups = popupManagerTransform) {
        popups->SetSize({0, -SafeTop()});
        popups->SetAnchoredPosition({0, (popups->AnchoredPosition().y - SafeTop()) / 2});
    }
    Raise(rectTransformTop, -SafeTop());
    Raise(rectTransformBottom, SafeBottom() / 2);
}

} // namespace fizz
