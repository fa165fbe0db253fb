#pragma once

#include "Engine/Input/Handlers.h"
#include "Engine/Widgets/Rect.h"

namespace fizz {

// Moves a content rectangle, its child, behind its own: by drag, with inertia and a springy edge, and by the wheel.
// It runs on real time. Disabling it stops the player from scrolling; a Mask beside it hides what lies outside.
class ScrollView final : public Widget, public DragHandler, public WheelHandler, private RectContent {
public:
    Ref<Rect> content;
    bool horizontal = false;
    bool vertical = true;

    // How far the content is scrolled from its top left corner, and how far it can be, in pixels.
    Vec2 Offset() const;
    Vec2 Range() const;
    void SetOffset(Vec2 offset);

    // The same from 0 to 1, where (0, 1) is the top left. Not clamped.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);

    void StopMovement();
    void ScrollToStart();

    // Stops, and scrolls as little as it takes to show a rectangle of the content.
    void Reveal(Rect& item);

private:
    void OnAttached() override;
    void OnDisable() override;
    void LateUpdate() override;

    bool TakesDrag(Vec2 direction) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { _isDragging = false; }
    bool TakesWheel() const override;
    void OnWheel(float notches) override;

    float PreferredWidth() override { return content ? content->PreferredWidth() : 0; }
    float PreferredHeight(float width) override;
    bool IsSizedByChildren() const override { return true; }

    Vec2 Axes() const { return {horizontal, vertical}; }
    Vec2 Overshoot(Vec2 offset) const;
    Vec2 PointerOffset(const PointerEvent& event) const;

    bool _isDragging = false;
    Vec2 _grip{0};       // The offset less the pointer's, while dragging.
    Vec2 _lastOffset{0}; // In the step before.
    Vec2 _velocity{0};
};

} // namespace fizz
