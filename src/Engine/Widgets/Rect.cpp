/*
 * Keeps a widget's rectangle up to date on demand: changes mark it stale and queue it, and Refresh
 * works it out when a getter or RefreshChanged calls for it. Refresh starts from the ancestors,
 * since a size can depend on the parent's box. Needs travel the other way: InvalidateSize drops
 * the parent's cached measurements where those come from its children. Resolve picks the size, and
 * Apply stores it, has the content place its children and passes a new size on to children that
 * follow their anchors.
 */
#include "Engine/Widgets/Rect.h"

#include "Engine/Engine.h"
#include "Engine/Widgets/Canvas.h"

#include <utility>

namespace fizz {
namespace {

struct ChangedRects {
    std::vector<Ref<Rect>> rects;
};

} // namespace

void Rect::SetAnchors(Vec2 min, Vec2 max)
{
    _anchorMin = min;
    _anchorMax = max;
    FollowAnchor();
    // Anchors play no part in the preferred size, so what the parent has measured still holds.
    MarkStale();
}

void Rect::SetPivot(Vec2 pivot)
{
    _pivot = pivot;
    FollowAnchor();
    InvalidateSize();
}

Vec2 Rect::AnchoredPosition()
{
    Refresh();
    return node().LocalPosition() - _anchorPoint;
}

void Rect::SetAnchoredPosition(Vec2 position)
{
    node().SetLocalPosition(_anchorPoint + position);
}

void Rect::Fill(Padding margin)
{
    SetAnchors(Anchor::BottomLeft, Anchor::TopRight);
    SetSize(-margin.Total());
    // With 10 left, 30 right, a centred pivot and a parent from -100 to 100, the size is 200 - 40
    // = 160 and the position 10 - 20 = -10, so it spans -90 to 70.
    SetAnchoredPosition(Vec2{margin.left, margin.bottom} - margin.Total() * _pivot);
}

void Rect::SetSize(Vec2 size)
{
    if (std::exchange(_givenSize, size) != size) {
        InvalidateSize();
    }
}

void Rect::SetRule(const SizeRule& rule)
{
    // Before and after, since it may be leaving its parent's layout or joining it.
    InvalidateSize();
    if (std::exchange(_rule, rule).ignoresLayout != rule.ignoresLayout) {
        _slotPoint.reset(); // Outside the layout it follows its anchor, away from its slot.
    }
    InvalidateSize();
}

Box Rect::LocalBox()
{
    Refresh();
    return _box;
}

Box Rect::ScreenBox()
{
    Refresh();
    return Canvas::ToScreen(node()).Bounds(_box);
}

Vec2 Rect::ScreenToLocal(Vec2 screenPoint)
{
    Refresh();
    return Canvas::ToScreen(node()).Inverse() * screenPoint;
}

void Rect::Refresh()
{
    if (_parent) {
        _parent->Refresh();
    }
    // The parent's refresh may already have placed this one through PlaceAt, which clears the
    // flag.
    if (_isStale) {
        Resolve();
    }
}

void Rect::LayOutNow()
{
    for (Rect* rect : node().GetAllInChildren<Rect>()) {
        rect->Refresh();
    }
}

void Rect::SetContent(RectContent* content)
{
    _content = content;
    InvalidateContent();
}

void Rect::InvalidateContent()
{
    _contentWidth.reset();
    _contentSize.reset();
    // A size that follows the content may change the parent's too. With both sizes fixed, the
    // children at most need placing again.
    if (_rule.width != Sizing::Fixed || _rule.height != Sizing::Fixed) {
        InvalidateSize();
    } else if (_content && _content->PlacesChildren()) {
        MarkStale();
    }
}

float Rect::PreferredWidth()
{
    if (_rule.width == Sizing::Fixed) {
        return _givenSize.x;
    }
    if (!_contentWidth) {
        // Cached before clamping, so a new min or max in the rule needs no new measurement. The
        // min must not exceed the max, or std::clamp is undefined.
        _contentWidth = _content ? _content->PreferredWidth() : 0;
    }
    return std::clamp(*_contentWidth, _rule.min.x, _rule.max.x);
}

float Rect::PreferredHeight(float width)
{
    if (_rule.height == Sizing::Fixed) {
        return _givenSize.y;
    }
    if (!_contentSize || _contentSize->x != width) {
        _contentSize = {width, _content ? _content->PreferredHeight(width) : 0};
    }
    return std::clamp(_contentSize->y, _rule.min.y, _rule.max.y);
}

void Rect::PlaceAt(const Box& slot)
{
    _anchorPoint = FindAnchorPoint();
    const Vec2 point = slot.min + slot.Size() * _pivot;
    // The node moves only when its slot point does, so an offset that a tween gave it survives a
    // repeated layout. A slot from 0 to 80 with pivot 0.5 gives 40.
    if (std::exchange(_slotPoint, point) != point) {
        node().SetLocalPosition(point);
    }
    Apply(slot.Size());
}

void Rect::RefreshChanged()
{
    std::vector<Ref<Rect>>& changed = Engine::Get().Shared<ChangedRects>().rects;
    while (!changed.empty()) {
        const Ref<Rect> rect = std::move(changed.back());
        changed.pop_back();
        if (rect) {
            // Cleared before the refresh, so that a change made during it can queue the rectangle
            // again. Inactive ones leave the queue still stale, and OnEnable brings them back.
            rect->_isQueued = false;
            if (rect->node().IsActiveInHierarchy()) {
                Guarded(rect, [&] { rect->Refresh(); });
            }
        }
    }
}

void Rect::OnAttached()
{
    OnParentChanged(false);
    for (Node* child : node().Children()) {
        if (Rect* rect = child->Get<Rect>()) {
            rect->OnParentChanged(false);
        }
    }
}

void Rect::OnParentChanged(bool keptWorldPlacement)
{
    _parent = node().Parent() ? node().Parent()->Get<Rect>() : nullptr;
    _slotPoint.reset();
    if (keptWorldPlacement) {
        if (_parent) {
            _parent->Refresh();
        }
        // The node already stands where it should, so the anchor point is taken over without
        // shifting it.
        _anchorPoint = FindAnchorPoint();
    } else {
        FollowAnchor();
    }
    InvalidateSize();
}

void Rect::OnChildrenChanged()
{
    if (_content && _content->IsSizedByChildren()) {
        InvalidateContent();
    }
}

void Rect::OnEnable()
{
    if (_isStale) {
        Enqueue();
    }
}

bool Rect::IsPlacedByLayout() const
{
    return AffectsParent() && _parent->_content->PlacesChildren();
}

bool Rect::AffectsParent() const
{
    return _parent && _parent->_content && _parent->_content->IsSizedByChildren() && !_rule.ignoresLayout;
}

void Rect::InvalidateSize()
{
    MarkStale();
    if (AffectsParent() && node().IsActive()) {
        _parent->InvalidateContent();
    }
}

void Rect::MarkStale()
{
    _isStale = true;
    if (node().IsActiveInHierarchy()) {
        Enqueue();
    }
}

void Rect::Enqueue()
{
    if (!std::exchange(_isQueued, true)) {
        Engine::Get().Shared<ChangedRects>().rects.push_back(this);
    }
}

Vec2 Rect::FindAnchorPoint() const
{
    return _parent ? _parent->_box.min + _parent->_box.Size() * glm::mix(_anchorMin, _anchorMax, _pivot) : Vec2{0};
}

void Rect::FollowAnchor()
{
    const Vec2 shift = FindAnchorPoint() - _anchorPoint;
    _anchorPoint += shift;
    if (!IsPlacedByLayout()) {
        node().SetLocalPosition(node().LocalPosition() + shift);
    }
}

// Works out the size from a parent that is up to date.
void Rect::Resolve()
{
    if (IsPlacedByLayout() && node().IsActive()) {
        Apply(_box.Size());
        return;
    }

    // One that its layout skips keeps the width that it had there, or else gets the one it would like.
    FollowAnchor();
    // With anchors at 0 and 1 in a parent 300 wide, a given width of -40 makes 260. Equal anchors
    // give no span, and the preferred size replaces the sum below.
    const Vec2 span = _parent ? _parent->_box.Size() * (_anchorMax - _anchorMin) : Vec2{0};
    Vec2 size = glm::max(span + _givenSize, Vec2{0});
    if (_anchorMin.x == _anchorMax.x) {
        size.x = IsPlacedByLayout() && _slotPoint && _rule.width == Sizing::Stretch ? _box.Size().x : PreferredWidth();
    }
    if (_anchorMin.y == _anchorMax.y) {
        size.y = PreferredHeight(size.x);
    }
    Apply(size);
}

void Rect::Apply(Vec2 size)
{
    const Box box{-size * _pivot, size * (1.f - _pivot)};
    const bool isResized = std::exchange(_box, box) != box;
    // The exchange comes first so that the flag is cleared even after a resize, and before
    // PlaceChildren can mark it again.
    if (!std::exchange(_isStale, false) && !isResized) {
        return;
    }
    if (_content) {
        _content->PlaceChildren(_box);
    }
    if (isResized) {
        for (Node* child : node().Children()) {
            // These were not marked stale by the resize, so they are resolved directly.
            // PlaceChildren has dealt with those in the layout.
            if (Rect* rect = child->Get<Rect>(); rect && !rect->IsPlacedByLayout()) {
                rect->Resolve();
            }
        }
    }
}

} // namespace fizz
