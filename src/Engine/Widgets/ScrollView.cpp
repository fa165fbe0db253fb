/*
 * Scrolls by moving the content's node; the offset is not stored but read back from that node's
 * position. A drag fixes a grip between offset and pointer, and OnDrag follows it with growing
 * resistance beyond the edges. Meanwhile LateUpdate measures the speed, and after the release it
 * plays that speed out and pulls any overshoot back. The wheel, Reveal and ScrollToStart stop this
 * motion before they set an offset.
 */
#include "Engine/Widgets/ScrollView.h"

#include "Engine/Base/Clock.h"

#include <cmath>

namespace fizz {
namespace {

// An offset grows as the content moves left and up.
constexpr Vec2 OffsetSign{-1, 1};

// What is left after one step: of a fling's speed, of that speed beyond an edge, and of the overshoot.
constexpr float Glide = 0.96f;
constexpr float EdgeGlide = 0.6f;
constexpr float Spring = 0.8f;

constexpr float RestSpeed = 6;
constexpr float MaxPull = 160; // How far the content can be dragged beyond an edge.
constexpr float WheelNotch = 110;

} // namespace

Vec2 ScrollView::Offset() const
{
    const Box view = rect().LocalBox();
    const Box box = content->LocalBox();
    // Zero when the top left corners meet. With a view top at 100 and a content top at 300 above
    // its pivot, a node at y -200 gives 0 and one at -150 gives 50.
    return (content->node().LocalPosition() + Vec2{box.min.x - view.min.x, box.max.y - view.max.y}) * OffsetSign;
}

Vec2 ScrollView::Range() const
{
    return glm::max(content->Size() - rect().Size(), Vec2{0}) * Axes();
}

void ScrollView::SetOffset(Vec2 offset)
{
    const Vec2 shift = (offset - Offset()) * OffsetSign * Axes();
    content->node().SetLocalPosition(content->node().LocalPosition() + shift);
}

Vec2 ScrollView::NormalizedPosition() const
{
    // Dividing by at least 1 keeps an axis without range from dividing by zero.
    const Vec2 share = Offset() / glm::max(Range(), Vec2{1});
    return {share.x, 1 - share.y};
}

void ScrollView::SetNormalizedPosition(Vec2 position)
{
    SetOffset(Vec2{position.x, 1 - position.y} * Range());
}

void ScrollView::StopMovement()
{
    _velocity = {};
}

void ScrollView::ScrollToStart()
{
    StopMovement();
    SetOffset({});
}

void ScrollView::Reveal(Rect& item)
{
    StopMovement();
    // Asked for before the world matrices are read, because it refreshes the item and its
    // ancestors and may move their nodes.
    const Box own = item.LocalBox();
    const Box box = (node().World().Inverse() * item.node().World()).Bounds(own);
    const Box view = rect().LocalBox();
    // In a view from -100 to 100, an item from -160 to -120 needs a shift of 60 up. One that
    // overlaps both edges gets the sum of both shifts.
    const Vec2 shift = glm::max(view.min - box.min, Vec2{0}) + glm::min(view.max - box.max, Vec2{0});
    SetOffset(glm::clamp(Offset() + shift * OffsetSign, Vec2{0}, Range()));
}

void ScrollView::OnAttached()
{
    Widget::OnAttached();
    rect().isHitTarget = true;
    rect().SetContent(this);
}

void ScrollView::OnDisable()
{
    _isDragging = false;
    StopMovement();
}

void ScrollView::LateUpdate()
{
    Vec2 offset = Offset();
    if (_isDragging) {
        _velocity = Lerp(_velocity, (offset - _lastOffset) / StepSeconds, 0.4f);
        _lastOffset = offset;
        return;
    }

    const Vec2 overshoot = Overshoot(offset);
    if (_velocity == Vec2{0} && overshoot == Vec2{0}) {
        return;
    }
    for (const int axis : {0, 1}) {
        _velocity[axis] *= overshoot[axis] == 0 ? Glide : EdgeGlide;
        if (std::abs(_velocity[axis]) < RestSpeed) {
            _velocity[axis] = 0;
        }
        // An overshoot of 50 goes to 40, then 32. The last half pixel is dropped whole, since
        // shrinking by a share would not reach the exact zero that ends the movement.
        offset[axis] -= overshoot[axis] * (std::abs(overshoot[axis]) < 0.5f ? 1 : 1 - Spring);
    }
    SetOffset(offset + _velocity * StepSeconds);
}

bool ScrollView::TakesDrag(Vec2 direction) const
{
    return std::abs(direction.x) > std::abs(direction.y) ? horizontal : vertical;
}

void ScrollView::OnBeginDrag(const PointerEvent& event)
{
    _isDragging = true;
    _lastOffset = Offset();
    // Taken from where the pointer was before this event's movement, so that this movement counts
    // as well.
    _grip = _lastOffset - PointerOffset({.position = event.position - event.delta});
    StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event)
{
    if (_isDragging) {
        const Vec2 wanted = _grip + PointerOffset(event);
        const Vec2 overshoot = Overshoot(wanted);
        // The pull nears MaxPull without reaching it: 160 beyond the edge shows as 53, and 320 as
        // 80.
        SetOffset(wanted - overshoot + overshoot * MaxPull / (glm::abs(overshoot) + 2 * MaxPull));
    }
}

bool ScrollView::TakesWheel() const
{
    return Range() != Vec2{0};
}

void ScrollView::OnWheel(float notches)
{
    StopMovement();
    SetOffset(glm::clamp(Offset() - notches * WheelNotch, Vec2{0}, Range()));
}

float ScrollView::PreferredHeight(float width)
{
    return content ? content->PreferredHeight(horizontal ? content->PreferredWidth() : width) : 0;
}

Vec2 ScrollView::Overshoot(Vec2 offset) const
{
    return (offset - glm::clamp(offset, Vec2{0}, Range())) * Axes();
}

Vec2 ScrollView::PointerOffset(const PointerEvent& event) const
{
    return rect().ScreenToLocal(event.position) * OffsetSign;
}

} // namespace fizz
