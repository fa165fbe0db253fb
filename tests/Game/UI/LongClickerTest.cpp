/*
 * Holds a button down and counts its clicks over stretches of time, to check that a LongClicker on
 * the same node repeats them at a growing pace and stops when the button cannot be used.
 */
#include "Game/UI/Common/LongClicker.h"

#include "Engine/Widgets/Button.h"
#include "Support/WidgetTest.h"

namespace fizz {
namespace {

struct LongClickerTest : test::WidgetTest {
    LongClickerTest()
    {
        button.node().Add<LongClicker>();
        button.onClick.Connect(&button, [this] { ++clicks; });
    }

    int ClicksIn(float seconds)
    {
        // Starts from zero, so each call counts its own stretch alone.
        clicks = 0;
        StepFor(seconds);
        return clicks;
    }

    Button& button = AddRect(screen, {100, 100}).node().Add<Button>();
    int clicks = 0;
};

TEST_F(LongClickerTest, RepeatsQuickenAndStartSlowAgain)
{
    // The second round fails if the quick pace outlasts the release.
    for (int press = 0; press < 2; ++press) {
        input.Press(CentreOf(button));
        EXPECT_EQ(ClicksIn(0.45f), 0);
        EXPECT_EQ(ClicksIn(0.5f), 3);
        StepFor(3);
        EXPECT_GT(ClicksIn(0.5f), 10);
        input.Release({});
    }
}

TEST_F(LongClickerTest, AHiddenOrLockedButtonDoesNotRepeat)
{
    input.Press(CentreOf(button));
    StepFor(1);
    button.interactable = false;
    EXPECT_EQ(ClicksIn(1), 0);

    // The finger has stayed down throughout. Hiding the node ends the hold, and showing it again
    // does not resume it.
    button.interactable = true;
    button.node().SetActive(false);
    button.node().SetActive(true);
    EXPECT_EQ(ClicksIn(1), 0);
}

} // namespace
} // namespace fizz
