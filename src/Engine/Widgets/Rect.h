#pragma once

#include "Engine/Scene/Node.h"

#include <limits>
#include <optional>

namespace fizz {

// Points of a rectangle, as anchors, pivots and alignments. Y is up.
namespace Anchor {
inline constexpr Vec2 TopLeft{0, 1};
inline constexpr Vec2 Top{0.5f, 1};
inline constexpr Vec2 TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f};
inline constexpr Vec2 Centre{0.5f, 0.5f};
inline constexpr Vec2 Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0};
inline constexpr Vec2 Bottom{0.5f, 0};
inline constexpr Vec2 BottomRight{1, 0};
} // namespace Anchor

// Room left at the edges of a rectangle: `12`, `{20, 8}` (sides; top and bottom) or `{left, top, right, bottom}`.
struct Padding {
    constexpr Padding(float all = 0) : Padding(all, all) {}
    constexpr Padding(float sides, float ends) : Padding(sides, ends, sides, ends) {}
    constexpr Padding(float l, float t, float r, float b) : left(l), top(t), right(r), bottom(b) {}

    Vec2 Total() const { return {left + right, top + bottom}; }
    Box Inside(const Box& box) const { return {box.min + Vec2{left, bottom}, box.max - Vec2{right, top}}; }

    float left;
    float top;
    float right;
    float bottom;
};

// Where a rectangle's width or height comes from.
enum class Sizing {
    Fixed,   // The size that it was given.
    Content, // What its text, picture or children need; in a full row or column, less.
    Stretch, // The same, but across a row or column it fills the room there is.
};

struct SizeRule {
    Sizing width = Sizing::Fixed;
    Sizing height = Sizing::Fixed;
    float flex = 0; // Along a row or column: its share of the room that the others leave.
    Vec2 min{0};
    Vec2 max{std::numeric_limits<float>::infinity()};
    bool ignoresLayout = false; // Placed by its anchors, even in a row, column or grid.
};

// What fills a rectangle and knows how large it would like to be: a text, a layout, a list.
class RectContent {
public:
    virtual float PreferredWidth() = 0;
    virtual float PreferredHeight(float width) = 0;

    virtual bool IsSizedByChildren() const { return false; }
    virtual bool PlacesChildren() const { return false; }
    virtual void PlaceChildren(const Box& /*box*/) {}

protected:
    ~RectContent() = default;
};

// The rectangle of a widget, in reference pixels, y up. The node's position is its pivot. It is placed by its parent's
// layout, or else by its anchors: points of the parent's rectangle that it keeps its distance from.
//
// The node's own position stays the truth, so tweens and clips may move, scale and turn it: the node is only touched
// when its anchor or its place in a layout moves. Sizes are worked out when they are asked for, also while inactive,
// and otherwise in the layout phase of a step in which something changed.
class Rect final : public Component {
public:
    // Whether presses stop at this rectangle. Buttons and the other controls switch it on.
    bool isHitTarget = false;

    // With the two anchors apart the rectangle stretches between them, and its size is added to their distance.
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchor(Vec2 anchor) { SetAnchors(anchor, anchor); }
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);

    // The pivot's distance from the anchor.
    Vec2 AnchoredPosition();
    void SetAnchoredPosition(Vec2 position);

    // Anchors it over the whole of the parent, less a margin.
    void Fill(Padding margin = {});

    // The size that was given, and the size that came of it.
    Vec2 GivenSize() const { return _givenSize; }
    void SetSize(Vec2 size);
    Vec2 Size() { return LocalBox().Size(); }

    const SizeRule& Rule() const { return _rule; }
    void SetRule(const SizeRule& rule);

    // The rectangle in the node's own space, and its bounds on the screen (from its top left, y down).
    Box LocalBox();
    Box ScreenBox();
    Vec2 ScreenToLocal(Vec2 screenPoint);

    // Brings the size and place of this rectangle, or of all that lie within it too, up to date at once.
    void Refresh();
    void LayOutNow();

    // For contents and layouts.
    void SetContent(RectContent* content);
    void InvalidateContent();
    float PreferredWidth();
    float PreferredHeight(float width);
    void PlaceAt(const Box& slot);

    // The layout phase: refreshes the active rectangles that have changed.
    static void RefreshChanged();

private:
    void OnAttached() override;
    void OnParentChanged(bool keptWorldPlacement) override;
    void OnChildrenChanged() override;
    void OnEnable() override;

    bool IsPlacedByLayout() const;
    bool AffectsParent() const;
    void InvalidateSize();
    void MarkStale();
    void Enqueue();
    Vec2 FindAnchorPoint() const;
    void FollowAnchor();
    void Resolve();
    void Apply(Vec2 size);

    Rect* _parent = nullptr;
    RectContent* _content = nullptr;

    Vec2 _anchorMin = Anchor::Centre;
    Vec2 _anchorMax = Anchor::Centre;
    Vec2 _pivot = Anchor::Centre;
    Vec2 _givenSize{0};
    SizeRule _rule;

    Box _box;
    Vec2 _anchorPoint{0};           // In the parent's space, as last applied to the node.
    std::optional<Vec2> _slotPoint; // Where a layout last put the node.
    std::optional<float> _contentWidth;
    std::optional<Vec2> _contentSize; // A width, and the content's height at that width.
    bool _isStale = false;
    bool _isQueued = false;
};

// A component that lives on a rectangle, and brings one if its node has none.
class Widget : public Component {
public:
    Rect& rect() const { return *_rect; }

protected:
    void OnAttached() override { _rect = &node().GetOrAdd<Rect>(); }

private:
    Rect* _rect = nullptr;
};

} // namespace fizz
