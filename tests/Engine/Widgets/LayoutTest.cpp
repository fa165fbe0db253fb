/*
 * Builds small trees of rects and checks the sizes and positions that anchors, rows, columns,
 * grids and labels give them. Most expected numbers follow by hand from sizes, gaps and padding.
 * Local positions count from the parent's pivot with y upwards, while screen boxes count from the
 * top left with y downwards. Some tests read a size directly after a change and others take a step
 * first, so both ways to an up-to-date layout are covered.
 */
#include "Engine/Widgets/Layout.h"

#include "Engine/Render/Camera.h"
#include "Engine/Text/TextLayout.h"
#include "Engine/Widgets/Label.h"
#include "Support/WidgetTest.h"

namespace fizz::test {
namespace {

using LayoutTest = WidgetTest;

constexpr SizeRule Fitted{.width = Sizing::Content, .height = Sizing::Content};

// Counts how often it is measured.
struct Probe : Widget, RectContent {
    int measured = 0;

    float PreferredWidth() override
    {
        // Only the width is counted, so one measuring adds one, however often the height is asked
        // for.
        ++measured;
        return 10;
    }
    float PreferredHeight(float) override { return 10; }
};

TEST_F(LayoutTest, AnchorsFollowTheParentAndKeepWhatATweenMoved)
{
    Rect& parent = AddRect(screen, {200, 100});
    Rect& corner = AddRect(parent.node(), {20, 20});
    corner.SetAnchor(Anchor::TopRight);
    corner.SetPivot(Anchor::TopRight);
    Rect& inside = AddRect(parent.node(), {});
    // The insets are left, top, right and bottom: the size is 200 - 10 - 30 by 100 - 20 - 40.
    inside.Fill({10, 20, 30, 40});
    // The parent's top right corner is at 475, 617 on the screen, and the pivot puts the whole
    // rect to its left.
    EXPECT_THAT(corner.ScreenBox().min, IsAt(455, 617));
    EXPECT_THAT(inside.ScreenBox().min, IsAt(285, 637));
    EXPECT_THAT(inside.Size(), IsAt(160, 40));

    tween::LocalMoveX(corner.node(), 90, 0.1f);
    StepFor(0.2f);
    parent.SetSize({400, 100});
    Step();
    // The corner sat at 100 and the tween left it at 90, an offset of -10. The wider parent has
    // its corner at 200, so the offset is kept and the position becomes 190.
    EXPECT_THAT(corner.node().LocalPosition(), IsAt(190, 50));
    EXPECT_THAT(corner.AnchoredPosition(), IsAt(-10, 0));
    EXPECT_THAT(inside.Size(), IsAt(360, 40));
}

TEST_F(LayoutTest, ARowSharesItsRoomAndSkipsInactiveChildren)
{
    Node& row = AddRect(screen, {420, 50}).node();
    row.Add<LineLayout>(Direction::Row, LineOptions{.gap = 10, .padding = {50, 0}});
    Rect& fixed = AddRect(row, {60, 20});
    Rect& one = AddRect(row, {}, {.height = Sizing::Stretch, .flex = 1});
    Rect& two = AddRect(row, {0, 20}, {.flex = 2});
    // Padding takes 50 from both ends, which leaves 320. Two gaps and the fixed 60 leave 240,
    // shared 1 to 2.
    EXPECT_THAT(one.Size(), IsAt(80, 50));
    EXPECT_THAT(two.Size(), IsAt(160, 20));
    // The left edge is at -210, so the centre is at -210 + 50 + 30.
    EXPECT_THAT(fixed.node().LocalPosition(), IsAt(-130, 0));

    one.node().SetActive(false);
    fixed.node().SetAsLastSibling();
    Step();
    EXPECT_THAT(fixed.node().LocalPosition(), IsAt(130, 0));
    // An inactive child gives up its gap as well as its width: 320 - 10 - 60 = 250.
    EXPECT_THAT(two.Size(), IsAt(250, 20));
}

TEST_F(LayoutTest, AChildThatRejoinsItsLayoutIsBackInItsSlot)
{
    Rect& column = AddRect(screen, {}, Fitted);
    column.SetPivot(Anchor::Top);
    column.node().Add<LineLayout>(Direction::Column, LineOptions{});
    AddRect(column.node(), {80, 100});
    Rect& last = AddRect(column.node(), {80, 100});
    // The child leaves the layout and comes back, with a step each time so that both states are
    // really laid out.
    for (const bool ignoresLayout : {false, true, false}) {
        last.SetRule({.ignoresLayout = ignoresLayout});
        Step();
    }
    // The pivot is at the top, so the second child's centre lies 100 + 50 below it.
    EXPECT_THAT(last.node().LocalPosition(), IsAt(0, -150));
}

// Otherwise the step would see other positions after a frame was drawn than without one.
TEST_F(LayoutTest, WhatChangedBetweenTwoStepsIsLaidOutBeforeAnyUpdate)
{
    struct Watcher : Component {
        Vec2 seen{0};

        void Update() override { seen = node().LocalPosition(); }
    };
    Node& row = AddRect(screen, {}, Fitted).node();
    row.Add<LineLayout>(Direction::Row, LineOptions{});
    Node& first = AddRect(row, {100, 100}).node();
    const auto& watcher = AddRect(row, {100, 100}).node().Add<Watcher>();
    StepFor(0.1f);
    // The row is 200 wide around its centre, so the second child sits at 50. Alone in the row, it
    // moves to 0.
    ASSERT_THAT(watcher.seen, IsAt(50, 0));

    first.SetActive(false);
    Step();
    EXPECT_THAT(watcher.seen, IsAt(0, 0));
}

TEST_F(LayoutTest, AHiddenColumnFitsItsChildrenAsTheyComeAndGo)
{
    Rect& column = AddRect(screen, {}, Fitted);
    column.node().Add<LineLayout>(Direction::Column, LineOptions{.gap = 5, .padding = 10});
    // Hidden from here on: everything below is measured although the column never shows.
    column.node().SetActive(false);
    AddRect(column.node(), {100, 30});
    Rect& grid = AddRect(column.node(), {}, Fitted);
    grid.node().Add<GridLayout>(GridOptions{.cell = {40, 40}, .gap = {4, 4}, .columns = 3});
    for (int i = 0; i < 4; ++i) {
        AddRect(grid.node(), {});
    }
    // The grid is 3 · 40 + 2 · 4 = 128 wide and 2 · 40 + 4 = 84 high. Padding makes that 148, and
    // the height is 30 + 5 + 84 + 20 = 139.
    EXPECT_THAT(column.Size(), IsAt(148, 139));
    Node& last = *grid.node().Children().back();
    // The fourth cell opens the second row: -64 + 20 across and 42 - 44 - 20 down.
    EXPECT_THAT(last.LocalPosition(), IsAt(-44, -22));

    last.Destroy();
    Step();
    // The grid loses its second row, 40 and a gap of 4.
    EXPECT_THAT(column.Size(), IsAt(148, 95));

    Rect& moved = AddRect(screen, {200, 20});
    moved.node().SetParent(column.node());
    column.LayOutNow();
    // The column is now 120 high, so the centre is at 60 - 10 - 30 - 5 - 40 - 5 - 10.
    EXPECT_THAT(moved.node().LocalPosition(), IsAt(0, -40));
}

TEST_F(LayoutTest, OnlyWhatChangedAndShowsIsMeasuredInAStep)
{
    Rect& row = AddRect(screen, {}, Fitted);
    row.node().Add<LineLayout>(Direction::Row);
    auto& probe = AddRect(row.node(), {}, Fitted).node().Add<Probe>();
    probe.rect().SetContent(&probe);
    Rect& neighbour = AddRect(row.node(), {5, 5});
    Step();
    // The row has to move its children again, but the probe's own content is unchanged and must
    // not be measured anew.
    neighbour.SetSize({9, 9});
    Step(5);
    EXPECT_EQ(probe.measured, 1);

    row.node().SetActive(false);
    // The request is kept while the row is hidden and is met once when it shows again.
    probe.rect().InvalidateContent();
    Step(5);
    EXPECT_EQ(probe.measured, 1);

    row.node().SetActive(true);
    Step();
    EXPECT_EQ(probe.measured, 2);
}

TEST_F(LayoutTest, ALabelWrapsOrShrinksAndSaysWhenNeitherHelps)
{
    const std::string text = "Sell twenty oranges to the customers";
    auto& wrapped = AddRect(screen, {220, 0}, {.height = Sizing::Content}).node().Add<Label>(text);
    EXPECT_GT(wrapped.Typeset().lineCount, 1);
    EXPECT_FALSE(wrapped.IsClipped());

    auto& shrunk = AddRect(screen, {400, 35}).node().Add<Label>(text, LabelStyle{.minSize = 16});
    EXPECT_LT(shrunk.Typeset().fontSize, 28);
    EXPECT_FALSE(shrunk.IsClipped());
    // At this width even the smallest allowed size does not fit.
    shrunk.rect().SetSize({100, 35});
    EXPECT_TRUE(shrunk.IsClipped());
}

TEST_F(LayoutTest, ScreenWidgetsFollowTheCameraAndWorldWidgetsStayBehind)
{
    auto& camera = Spawn<Camera>();
    Rect& icon = AddRect(screen, {50, 50});
    icon.SetAnchor(Anchor::TopRight);
    auto& bubble = Root().AddChild("Bubble", {3, 4}).Add<Canvas>(Canvas::Mode::World);
    bubble.rect().SetSize({200, 100});

    camera.node().SetPosition({3, 4});
    camera.halfHeight *= 2;
    Step();
    // One widget unit is 0.01 in the world, and 0.02 once the camera sees twice as much: 3 + 375 ·
    // 0.02 and 4 + 667 · 0.02.
    EXPECT_THAT(icon.node().Position(), IsAt(10.5f, 17.34f));
    EXPECT_THAT(CentreOf(icon), IsAt(750, 0));
    // The bubble keeps its size in the world, so it looks half as large: 100 by 50 around the
    // middle of the screen.
    EXPECT_THAT(bubble.rect().ScreenBox().min, IsAt(325, 642));
}

} // namespace
} // namespace fizz::test
