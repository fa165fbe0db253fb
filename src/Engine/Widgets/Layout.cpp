/*
 * Places child rectangles in a line or a grid. A parent first asks for the preferred width, then
 * for the height at a given width, and PlaceChildren finally hands each item its box. LineLayout
 * uses Widths both for measuring and for placing, so that heights are asked for at the widths the
 * items will really get. Items picks the children that take part, in tree order, and y grows
 * upwards, so columns and grids fill from the top down.
 */
#include "Engine/Widgets/Layout.h"

#include <numeric>
#include <span>

namespace fizz {
namespace {

constexpr int X = 0;
constexpr int Y = 1;

Sizing SizingOf(const Rect& item, int axis)
{
    return axis == X ? item.Rule().width : item.Rule().height;
}

float Sum(std::span<const float> values)
{
    return std::accumulate(values.begin(), values.end(), 0.f);
}

// The length of `count` equal things in a line.
float Span(int count, float size, float gap)
{
    // Three things of 10 with a gap of 2 take 3 * 12 - 2 = 34. The count is tested so that an
    // empty line is 0 and not minus one gap.
    return count > 0 ? float(count) * (size + gap) - gap : 0;
}

// Shares out the room along a line. Fixed items keep their size and flexible ones get what the others leave. When that
// is too little, those that fit their content give way, until the flexible ones have what they need or half the room.
template <class Measure>
std::vector<float> ShareOut(const std::vector<Rect*>& items, int axis, float room, Measure preferred)
{
    std::vector<float> sizes(items.size());
    float fitted = 0;
    float totalFlex = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        // Flexible items stay at 0 in this pass, because their share depends on what all the
        // others take.
        if (items[i]->Rule().flex > 0) {
            totalFlex += items[i]->Rule().flex;
        } else if (sizes[i] = preferred(i); SizingOf(*items[i], axis) == Sizing::Fixed) {
            room -= sizes[i];
        } else {
            fitted += sizes[i];
        }
    }
    room = std::max(room, 0.f);

    // Only words can be made narrower, so in a column nothing is taken for the flexible ones.
    float reserved = 0;
    // Up to half the room, the fitted items leave the flexible ones at least the other half, so
    // these need not be measured.
    if (axis == X && fitted > room / 2) {
        for (size_t i = 0; i < items.size(); ++i) {
            reserved += items[i]->Rule().flex > 0 ? preferred(i) : 0;
        }
    }
    // With a room of 100, fitted items of 80 and flexible ones that need 30, the fitted get 70. If
    // the flexible ones needed 70, their reserve would stop at 50 and the fitted would get 50.
    const float fittedRoom = std::min(fitted, room - std::min(reserved, room / 2));

    for (size_t i = 0; i < items.size(); ++i) {
        const SizeRule& rule = items[i]->Rule();
        if (rule.flex > 0) {
            // The limits apply after the sharing, and what they add or cut is not shared out
            // again, so the sizes may add up to more or less than the room.
            sizes[i] = std::clamp((room - fittedRoom) * rule.flex / totalFlex, rule.min[axis], rule.max[axis]);
        } else if (SizingOf(*items[i], axis) != Sizing::Fixed && fittedRoom < fitted) {
            // Each gives way in proportion: 80 into 70 turns an item of 40 into 35, unless its
            // minimum is larger. `fitted` is above 0 here, since fittedRoom is never negative.
            sizes[i] = std::max(sizes[i] * fittedRoom / fitted, rule.min[axis]);
        }
    }
    return sizes;
}

// An item's size across its line.
template <class Measure>
float Across(const Rect& item, int axis, float room, Measure preferred)
{
    const Sizing sizing = SizingOf(item, axis);
    // A fixed item ignores the room and its limits, and may stick out. For the others the limits
    // come last, so a minimum wins over the room.
    if (sizing == Sizing::Fixed) {
        return preferred();
    }
    const float size = sizing == Sizing::Stretch ? room : std::min(preferred(), room);
    return std::clamp(size, item.Rule().min[axis], item.Rule().max[axis]);
}

} // namespace

void Layout::OnAttached()
{
    Widget::OnAttached();
    rect().SetContent(this);
}

std::vector<Rect*> Layout::Items() const
{
    std::vector<Rect*> items;
    items.reserve(node().Children().size());
    for (Node* child : node().Children()) {
        if (Rect* item = child->IsActive() ? child->Get<Rect>() : nullptr; item && !item->Rule().ignoresLayout) {
            items.push_back(item);
        }
    }
    return items;
}

LineLayout::LineLayout(Direction direction, LineOptions options)
    : _isRow(direction == Direction::Row), _options(options)
{
}

float LineLayout::PreferredWidth()
{
    const std::vector<Rect*> items = Items();
    float width = _isRow ? Gaps(items.size()) : 0;
    for (Rect* item : items) {
        width = _isRow ? width + item->PreferredWidth() : std::max(width, item->PreferredWidth());
    }
    return width + _options.padding.Total().x;
}

float LineLayout::PreferredHeight(float width)
{
    const std::vector<Rect*> items = Items();
    // Widths come first because a text that wraps is higher when it is narrower.
    const std::vector<float> widths = Widths(items, width - _options.padding.Total().x);
    float height = _isRow ? 0 : Gaps(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        const float itemHeight = items[i]->PreferredHeight(widths[i]);
        height = _isRow ? std::max(height, itemHeight) : height + itemHeight;
    }
    return height + _options.padding.Total().y;
}

void LineLayout::PlaceChildren(const Box& box)
{
    const std::vector<Rect*> items = Items();
    const Box inner = _options.padding.Inside(box);
    const Vec2 room = inner.Size();
    const Vec2 align = _options.align;
    const std::vector<float> widths = Widths(items, room.x);
    const auto heightOf = [&](size_t i) { return items[i]->PreferredHeight(widths[i]); };

    if (_isRow) {
        // The spare room goes before the first item by `align.x`: 20 to spare at 0.5 starts the
        // row 10 in. When the items are too wide this turns negative, and the excess is spread
        // over the sides in the same way.
        float left = inner.min.x + (room.x - Sum(widths) - Gaps(items.size())) * align.x;
        for (size_t i = 0; i < items.size(); ++i) {
            const Vec2 size{widths[i], Across(*items[i], Y, room.y, [&] { return heightOf(i); })};
            const Vec2 corner{left, inner.min.y + (room.y - size.y) * align.y};
            items[i]->PlaceAt({corner, corner + size});
            left += size.x + _options.gap;
        }
    } else {
        const std::vector<float> heights = ShareOut(items, Y, room.y - Gaps(items.size()), heightOf);
        // Counted down from the upper edge, so `align.y` is turned round: 1 leaves no space above
        // the first item, and 0 puts all of it there.
        float top = inner.max.y - (room.y - Sum(heights) - Gaps(items.size())) * (1 - align.y);
        for (size_t i = 0; i < items.size(); ++i) {
            const Vec2 size{widths[i], heights[i]};
            const Vec2 corner{inner.min.x + (room.x - size.x) * align.x, top - size.y};
            items[i]->PlaceAt({corner, corner + size});
            top -= size.y + _options.gap;
        }
    }
}

float LineLayout::Gaps(size_t count) const
{
    // Things of size 0 leave just the gaps: three items with a gap of 5 need 10.
    return Span(int(count), 0, _options.gap);
}

std::vector<float> LineLayout::Widths(const std::vector<Rect*>& items, float room) const
{
    if (_isRow) {
        return ShareOut(items, X, room - Gaps(items.size()), [&](size_t i) { return items[i]->PreferredWidth(); });
    }
    std::vector<float> widths;
    widths.reserve(items.size());
    for (Rect* item : items) {
        widths.push_back(Across(*item, X, room, [&] { return item->PreferredWidth(); }));
    }
    return widths;
}

float GridLayout::PreferredWidth()
{
    // Without a fixed number of columns, the grid asks for enough width to put all items on one
    // line.
    const int columns = _options.columns > 0 ? _options.columns : int(Items().size());
    return Span(columns, _options.cell.x, _options.gap.x) + _options.padding.Total().x;
}

float GridLayout::PreferredHeight(float width)
{
    const int columns = Columns(width);
    // Rounds up, so a part-filled line counts: 7 items in 3 columns give (7 + 2) / 3 = 3 lines.
    const int lines = (int(Items().size()) + columns - 1) / columns;
    return Span(lines, _options.cell.y, _options.gap.y) + _options.padding.Total().y;
}

void GridLayout::PlaceChildren(const Box& box)
{
    const std::vector<Rect*> items = Items();
    const int count = int(items.size());
    // Columns takes off the padding itself, so it is given the whole box and not `inner`.
    const int columns = Columns(box.Size().x);
    const Box inner = _options.padding.Inside(box);
    const Vec2 gap = _options.gap;
    Vec2 cell = _options.cell;
    if (cell.x == 0) {
        // A cell width of 0 means that the columns fill the room: 130 wide with 4 columns and a
        // gap of 10 gives 140 / 4 - 10 = 25.
        cell.x = (inner.Size().x + gap.x) / float(columns) - gap.x;
    }

    for (int i = 0; i < count; ++i) {
        const int line = i / columns;
        // The last line may be short: of 7 items in 3 columns it holds 7 - 6 = 1, which is then
        // aligned by itself and not under the first column.
        const int inLine = _options.alignsEachLine ? std::min(columns, count - line * columns) : columns;
        const float left = inner.min.x + (inner.Size().x - Span(inLine, cell.x, gap.x)) * _options.align;
        const Vec2 corner = Vec2{left, inner.max.y - cell.y} + Vec2{i % columns, -line} * (cell + gap);
        items[size_t(i)]->PlaceAt({corner, corner + cell});
    }
}

int GridLayout::Columns(float width) const
{
    if (_options.columns > 0) {
        return _options.columns;
    }
    // Half a pixel of slack, so that a grid that is exactly as wide as it asked for loses no column to rounding.
    const float room = width - _options.padding.Total().x + _options.gap.x + 0.5f;
    // The room includes one extra gap because each cell is counted with one: cells of 40 with a
    // gap of 10 fit 3 times into 140, as 150.5 / 50. The result is at least 1, since the callers
    // divide by it.
    return std::max(1, int(room / std::max(_options.cell.x + _options.gap.x, 1.f)));
}

} // namespace fizz
