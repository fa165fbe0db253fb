#pragma once

#include "Engine/Widgets/Rect.h"

namespace fizz {

// Sizes and places the children of its node by their SizeRules, skipping the inactive ones. Its own rectangle fits
// them when its rule says Content or Stretch.
class Layout : public Widget, protected RectContent {
protected:
    void OnAttached() override;
    bool IsSizedByChildren() const override { return true; }
    bool PlacesChildren() const override { return true; }

    std::vector<Rect*> Items() const;
};

enum class Direction { Row, Column };

struct LineOptions {
    float gap = 0;
    Padding padding;
    Vec2 align = Anchor::Centre; // Of the children, where there is room to spare.
};

// A row, from the left, or a column, from the top.
class LineLayout final : public Layout {
public:
    explicit LineLayout(Direction direction, LineOptions options = {});

    bool IsRow() const { return _isRow; }
    const LineOptions& options() const { return _options; }

private:
    float PreferredWidth() override;
    float PreferredHeight(float width) override;
    void PlaceChildren(const Box& box) override;

    float Gaps(size_t count) const;
    std::vector<float> Widths(const std::vector<Rect*>& items, float room) const;

    bool _isRow;
    LineOptions _options;
};

struct GridOptions {
    Vec2 cell{100}; // With a width of 0, the columns share the room.
    Vec2 gap{0};
    int columns = 0; // 0: as many as fit.
    Padding padding;
    float align = 0.5f;          // Of the columns: 0 is left, 1 is right.
    bool alignsEachLine = false; // A line that is not full is aligned by itself.
};

// Equal cells, filled line by line from the top left.
class GridLayout final : public Layout {
public:
    explicit GridLayout(GridOptions options) : _options(options) {}

    const GridOptions& options() const { return _options; }

private:
    float PreferredWidth() override;
    float PreferredHeight(float width) override;
    void PlaceChildren(const Box& box) override;

    int Columns(float width) const;

    GridOptions _options;
};

} // namespace fizz
