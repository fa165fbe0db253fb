/*
 * Builds the pieces that hold others: groups in a line, grids and scrolling lists. Group joins the
 * caller's options with the defaults of a kind and adds the background and the LineLayout. The
 * scrolling pieces share AddScrollView, which makes a masked view, and put a content node inside
 * it; List and ScrollGrid finish in ScrollVertically, while ScrollRow sets its own direction, mask
 * and anchors. Parents should have their layout and any fixed height before a list is added,
 * because both are read at that moment.
 */
#include "Game/UI/Kit/Containers.h"

namespace fizz::kit {
namespace {

constexpr float Gap = 16;

// What a group is like where its options say nothing.
struct GroupKind {
    // Card and Panel fill these fields by position, so their order matters.
    const char* name;
    Direction direction;
    float gap = Gap;
    Padding padding;
    std::string_view sprite;
};

Node& Group(Piece parent, const GroupOptions& options, const GroupKind& kind)
{
    Node& node = Area(parent, options.name.empty() ? kind.name : options.name, options.size, options.flex);
    // A sprite set to an empty name wins over the kind's and leaves the group without a
    // background.
    if (const std::string_view sprite = options.sprite.value_or(kind.sprite); !sprite.empty()) {
        Background(node, sprite);
    }
    node.Add<LineLayout>(kind.direction, LineOptions{.gap = options.gap.value_or(kind.gap),
                                                     .padding = options.padding.value_or(kind.padding),
                                                     .align = options.align.value_or(detail::InheritedAlign(parent))});
    return node;
}

bool IsInColumn(const Node& node)
{
    const auto* line = node.Parent() ? node.Parent()->Get<LineLayout>() : nullptr;
    return line && !line->IsRow();
}

ScrollView& AddScrollView(Piece parent, const std::string& name, Vec2 size, float flex)
{
    Node& view = detail::Bar(parent, name.empty() ? "List" : name, size, flex);
    view.Add<Mask>();
    return view.Add<ScrollView>();
}

// It is the list that gives way when room is short, so the columns that it stands in must give way with it.
ListParts ScrollVertically(ScrollView& scroll, Node& content)
{
    // Climbs from the list through its columns and gives each flex 1, until one has a fixed height
    // or flex already, or does not stand in a column. A second list in the same column thus stops
    // where the first has been. A height fixed later does not undo the flex.
    for (Node* node = &scroll.node(); IsInColumn(*node); node = node->Parent()) {
        const SizeRule& rule = node->Get<Rect>()->Rule();
        if (rule.height == Sizing::Fixed || rule.flex > 0) {
            break;
        }
        Grow(*node);
    }

    // Red dots and ribbons stand out from the sides of a row.
    scroll.node().Get<Mask>()->padding = {-14, 0};
    scroll.content = content.Get<Rect>();
    // As wide as the view and hung from its top edge, so added rows extend the content downwards.
    scroll.content->SetAnchors(Anchor::TopLeft, Anchor::TopRight);
    scroll.content->SetPivot(Anchor::Top);
    return {scroll, content};
}

} // namespace

Node& Row(Piece parent, const GroupOptions& options)
{
    return Group(parent, options, {.name = "Row", .direction = Direction::Row});
}

Node& Column(Piece parent, const GroupOptions& options)
{
    return Group(parent, options, {.name = "Column", .direction = Direction::Column});
}

Node& Card(Piece parent, const GroupOptions& options)
{
    return Group(parent, options, {"Card", Direction::Row, 22, {20, 22}, Surface::Plain});
}

Node& Panel(Piece parent, const GroupOptions& options)
{
    return Group(parent, options, {"Panel", Direction::Column, 12, 20, Surface::Plain});
}

Node& Details(Piece row)
{
    return Column(row, {.name = "Details", .flex = 1, .gap = 8, .align = Anchor::Left});
}

Node& Bubble(Piece parent, const GroupOptions& options)
{
    constexpr float TailHeight = 12;
    GroupOptions row = options;
    row.padding = options.padding.value_or(Padding{14, 8});
    // Keeps the content off the tail: the default bottom padding of 8 becomes 20.
    row.padding->bottom += TailHeight;
    // The background is a picture of its own that ends above the tail, so Group must not draw one
    // over the full height.
    row.sprite.reset();

    Node& bubble = Group(parent, row, {.name = "Bubble", .direction = Direction::Row, .gap = 8});
    detail::Pin(*bubble.Get<Rect>(), Anchor::Centre, Anchor::Bottom, {});
    Fill(Picture(bubble, options.sprite.value_or("Bubble")), {0, 0, 0, TailHeight});
    Pin(Named(Picture(bubble, "Bubble_Tail"), "Tail"), Anchor::Bottom, {0, -2});
    return bubble;
}

Node& Grid(Piece parent, const CellOptions& options)
{
    Node& node = Area(parent, options.name, options.size, options.flex);
    node.Add<GridLayout>(GridOptions{
        .cell = options.cell, .gap = Vec2{options.gap}, .columns = options.columns, .alignsEachLine = options.centred});
    return node;
}

ListParts List(Piece parent, const GroupOptions& options)
{
    ScrollView& scroll = AddScrollView(parent, options.name, options.size, options.flex);
    return ScrollVertically(scroll, Column(scroll, {.name = "Content",
                                                    .gap = options.gap.value_or(12),
                                                    .padding = options.padding.value_or(Padding{0, 6}),
                                                    .align = options.align}));
}

ListParts ScrollGrid(Piece parent, const CellOptions& options)
{
    ScrollView& scroll = AddScrollView(parent, options.name, options.size, options.flex);
    Node& content = Area(scroll, "Content");
    // The mask ends at the view's top and bottom, so the padding of 10 gives the first and last
    // lines some air.
    content.Add<GridLayout>(GridOptions{.cell = options.cell,
                                        .gap = Vec2{options.gap},
                                        .columns = options.columns,
                                        .padding = {0, 10},
                                        .alignsEachLine = options.centred});
    return ScrollVertically(scroll, content);
}

ListParts ScrollRow(Piece parent, const GroupOptions& options)
{
    ScrollView& scroll = AddScrollView(parent, options.name, options.size, options.flex);
    scroll.horizontal = true;
    scroll.vertical = false;
    // The mirror of the vertical lists: the mask reaches 14 further above and below, and is tight
    // at the sides where the row scrolls out.
    scroll.node().Get<Mask>()->padding = {0, -14};
    Node& content =
        Row(scroll, {.name = "Content", .gap = options.gap, .padding = options.padding, .align = options.align});
    scroll.content = content.Get<Rect>();
    // As high as the view and held at its left edge, so it grows to the right.
    scroll.content->SetAnchors(Anchor::BottomLeft, Anchor::TopLeft);
    scroll.content->SetPivot(Anchor::Left);
    return {scroll, content};
}

} // namespace fizz::kit
