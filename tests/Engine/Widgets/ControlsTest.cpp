/*
 * Feeds raw input to buttons, lists and a recording control, and checks who gets which event.
 * Input is only queued by the calls on it; a Step hands it to the controls, so each check of an
 * outcome needs a step first. The helpers place everything in the middle of the screen, which lets
 * tests stack controls and press them all at one point. Clicks of every button made by AddButton
 * go to one shared counter.
 */
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/CanvasGroup.h"
#include "Engine/Widgets/Label.h"
#include "Engine/Widgets/ScrollView.h"
#include "Support/WidgetTest.h"

namespace fizz::test {
namespace {

using testing::ElementsAre;

constexpr Vec2 Middle = ReferenceSize / 2.f;

struct Recorder : Control, DragHandler {
    std::vector<std::string> events;

    void OnPointerDown(const PointerEvent&) override { events.emplace_back("down"); }
    // A press that is taken away also ends in OnPointerUp; only the flag tells it from a real
    // release.
    void OnPointerUp(const PointerEvent& event) override { events.emplace_back(event.isCancelled ? "cancel" : "up"); }
    void OnPointerClick(const PointerEvent&) override { events.emplace_back("click"); }
    void OnBeginDrag(const PointerEvent&) override { events.emplace_back("begin"); }
    void OnDrag(const PointerEvent&) override { events.emplace_back("drag"); }
    void OnEndDrag(const PointerEvent&) override { events.emplace_back("end"); }
};

class ControlsTest : public WidgetTest {
protected:
    Button& AddButton(Node& parent, Vec2 size = {100, 100})
    {
        auto& button = AddRect(parent, size).node().Add<Button>();
        // The handler holds the fixture and not the button, so the count survives a button that is
        // destroyed.
        button.onClick.Connect([this] { ++clicks; });
        return button;
    }

    // 400 high, over content that is 2000 long.
    ScrollView& AddList(Node& parent, bool isHorizontal = false)
    {
        Node& node = AddRect(parent, {400, 400}).node();
        node.Add<Mask>();
        auto& list = node.Add<ScrollView>();
        list.horizontal = isHorizontal;
        list.vertical = !isHorizontal;
        // The content is longer than the view in one direction only, by 2000 - 400 = 1600, which
        // is the farthest offset.
        list.content = AddRect(node, isHorizontal ? Vec2{2000, 400} : Vec2{400, 2000});
        list.ScrollToStart();
        return list;
    }

    int clicks = 0;
};

TEST_F(ControlsTest, EventsComeInTheNextStepAndStayWithWhatWasPressed)
{
    auto& recorder = AddRect(screen, {100, 100}).node().Add<Recorder>();
    input.Press(Middle);
    input.Move(Middle + 3.f);
    input.Release(Middle + 3.f);
    EXPECT_TRUE(recorder.events.empty());
    Step();
    // Three units of movement are too few to begin a drag, so this still counts as a click.
    EXPECT_THAT(recorder.events, ElementsAre("down", "up", "click"));

    recorder.events.clear();
    input.Press(Middle);
    input.Release({5, 5});
    Step();
    // The release is far from the control, yet the control that was pressed gets all of the
    // events. The up comes before the end of the drag, and there is no click.
    EXPECT_THAT(recorder.events, ElementsAre("down", "begin", "drag", "up", "end"));
}

TEST_F(ControlsTest, LosingTheFocusLetsGoOfEveryFingerWithoutAClick)
{
    Button& button = AddButton(screen);
    input.Press(Middle);
    input.Press({10, 10}, 7);
    // The second finger is there to show that its own movement is tracked, 30 - 10 = 20, and that
    // losing the focus drops it too.
    input.Move({30, 10}, 7);
    Step();
    EXPECT_EQ(input.TouchCount(), 2);
    EXPECT_THAT(input.GetTouch(1).delta, IsAt(20, 0));
    EXPECT_TRUE(button.IsPressed());

    engine.SetFocus(false);
    // This finger was already let go with the focus, so its release finds no press to turn into a
    // click.
    input.Release(Middle);
    Step();
    EXPECT_EQ(input.TouchCount(), 0);
    EXPECT_FALSE(button.IsPressed());
    EXPECT_EQ(clicks, 0);
}

TEST_F(ControlsTest, TheLastSiblingIsOnTopUnlessItIsHiddenFlatOrLetsPressesThrough)
{
    Node& lower = AddButton(screen).node();
    Node& upper = AddButton(screen).node();
    // Hits are listed from the top down, and a later sibling lies above an earlier one.
    EXPECT_THAT(input.RaycastAll(Middle), ElementsAre(&upper, &lower));
    lower.SetAsLastSibling();
    EXPECT_EQ(input.Raycast(Middle), &lower);

    // A scale of 0 leaves no area to hit, though the node is still active.
    lower.SetLocalScale(0);
    EXPECT_THAT(input.RaycastAll(Middle), ElementsAre(&upper));
    upper.Add<CanvasGroup>().blocksRaycasts = false;
    EXPECT_EQ(input.Raycast(Middle), nullptr);
}

TEST_F(ControlsTest, AButtonClicksOnlyWhenInteractableAndReleasedOverIt)
{
    Button& button = AddButton(screen);
    // The button reaches 50 to each side, so a release 200 away is outside it.
    Drag(Middle, {200, 0});
    button.interactable = false;
    Tap(button);
    button.interactable = true;
    // A group on a parent switches off the buttons below it, even one whose own flag is on.
    auto& group = screen.Add<CanvasGroup>();
    group.interactable = false;
    Tap(button);
    EXPECT_EQ(clicks, 0);

    group.interactable = true;
    // A release 30 to the side is still over the button. Nothing here takes the drag, so the click
    // stands.
    Drag(Middle, {30, 0});
    EXPECT_EQ(clicks, 1);

    input.Press(Middle);
    Step();
    // The button goes while it is held down; the later release must neither reach it nor count.
    button.node().Destroy();
    Step();
    input.Release(Middle);
    Step();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, ADragOnAButtonScrollsItsListAndDoesNotClick)
{
    ScrollView& list = AddList(screen);
    // The button covers the whole content, so every press on the list starts on the button.
    Button& button = AddButton(list.content->node(), {400, 2000});
    Drag(Middle, {0, -150});
    // Screen y grows downwards: pulling the content up by 150 gives an offset of +150.
    EXPECT_THAT(list.Offset(), IsAt(0, 150));
    EXPECT_FALSE(button.IsPressed());
    // The button reaches this point, but the list ends 200 below the middle and its mask keeps out
    // presses beyond that.
    Tap(Middle + Vec2{0, 300});
    EXPECT_EQ(clicks, 0);
    Tap(Middle);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, AListGlidesSpringsBackAndTurnsWithTheWheel)
{
    // Game time stands still, so whatever moves below does not depend on it.
    engine.clock().timeScale = 0;
    ScrollView& list = AddList(screen);
    Drag(Middle, {0, -150}, 0);
    StepFor(3);
    // The finger pulled only 150; the rest is the glide after the release.
    EXPECT_GT(list.Offset().y, 300);

    list.ScrollToStart();
    Drag(Middle, {0, 150});
    // Pulling down at the start drags the content past its end, which gives a negative offset
    // until it springs back.
    EXPECT_LT(list.Offset().y, 0);
    StepFor(1);
    // The start of a vertical list is 1 in normalized terms, not 0.
    EXPECT_THAT(list.NormalizedPosition(), IsAt(0, 1));

    input.TurnWheel(Middle, -100);
    Step();
    // The turn is larger than the list is long, so it stops at 2000 - 400.
    EXPECT_THAT(list.Offset(), IsAt(0, 1600));
}

TEST_F(ControlsTest, NestedListsEachTakeTheDragsOfTheirOwnDirection)
{
    ScrollView& outer = AddList(screen);
    ScrollView& inner = AddList(outer.content->node(), true);
    outer.Reveal(inner.rect());
    // The inner list is 400 high in the middle of 2000, so it begins at 1000 - 200 = 800 and fills
    // the view exactly.
    EXPECT_THAT(outer.Offset(), IsAt(0, 800));
    Drag(Middle, {-120, 0});
    Drag(Middle, {0, -120});
    EXPECT_THAT(inner.Offset(), IsAt(120, 0));
    // Both drags began over the inner list; the vertical one went past it to the outer, 800 + 120.
    EXPECT_THAT(outer.Offset(), IsAt(0, 920));
}

TEST_F(ControlsTest, OnlyWhatShowsIsReportedAsVisible)
{
    Button& button = AddButton(screen);
    auto& label = AddRect(button.node(), {80, 40}).node().Add<Label>("Go");
    AddButton(AddList(screen).content->node()); // Scrolled out of sight.
    AddButton(screen).node().Add<CanvasGroup>().alpha = 0;

    const std::vector<VisibleWidget> widgets = VisibleWidgets();
    // Being covered does not count as hidden: the list and the transparent button lie over the
    // first button, which is still reported.
    ASSERT_EQ(widgets.size(), 2u);
    EXPECT_EQ(widgets[0].button, &button);
    EXPECT_EQ(widgets[1].label, &label);
    // The middle is at 375, 667, and the label reaches 40 and 20 from there.
    EXPECT_THAT(widgets[1].screenBox.min, IsAt(335, 647));
}

} // namespace
} // namespace fizz::test
