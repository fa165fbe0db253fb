#pragma once

#include "Engine/Widgets/Rect.h"

namespace fizz {

// On the UI root: moves the popup layer and the HUD's bars out of the screen's unsafe margins, once, at its start.
class SafeArea : public Widget {
public:
    // Each may be empty.
    Ref<Rect> popupManagerTransform;
    Ref<Rect> rectTransformTop;
    Ref<Rect> rectTransformBottom;

    // What no notch or rounded corner covers, in shares of the screen, y up. In a window that is all of it.
    Box safeRect{{0, 0}, {1, 1}};

    // The heights of the margins, in reference pixels.
    float SafeTop() const { return std::max(0.f, rect().Size().y * (1 - safeRect.max.y)); }
    float SafeBottom() const { return std::max(0.f, rect().Size().y * safeRect.min.y); }

private:
    void Start() override;
};

} // namespace fizz
