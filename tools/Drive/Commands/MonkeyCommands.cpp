/*
 * Plays at random: each action rolls for a tap, a double tap, a drag, the back key or an absence,
 * and then lets some steps pass. Presses that would land on the exit button are left out, and the
 * run fails if the game asks to quit all the same.
 */
#include "Drive/Driver.h"
#include "Engine/Input/Input.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Canvas.h"
#include "Game/UI/Common/CommonButton.h"
#include "Game/UI/Popup/PopupClose.h"
#include "Game/UI/Popup/PopupManager.h"

#include <random>

// A player with no plan at all.
namespace fizz::drive {
namespace {

// It draws from a source of its own, which the run's seeds, so that it repeats with the run.
class Monkey {
public:
    explicit Monkey(Driver& driver) : _driver(driver), _random(uint32_t(driver.engine().random().Range(0, 1 << 30))) {}

    void Act()
    {
        // In a hundred rolls, on average 55 tap, 15 tap twice, 21 drag, 8 press back and 1 goes
        // away.
        const int roll = Below(100);
        if (roll < 55) {
            Tap(PickPoint());
        } else if (roll < 70) {
            const Vec2 point = PickPoint();
            Tap(point);
            // Goes through the exit check again, since the first tap may have changed what lies
            // under the point.
            Tap(point);
        } else if (roll < 91) {
            Drag(Below(2) == 0 ? PickPoint() : AnyPoint());
        } else if (roll < 99) {
            Input::Get().PressKey(KeyCode::Back);
        } else {
            _driver.Run(fmt::format("away {}", Absences[size_t(Below(int(Absences.size())))]));
        }
        _driver.Step(1 + Below(LongestPause));
    }

private:
    static constexpr std::array Absences{5, 90, 1200, 4 * 3600, 30 * 3600};
    static constexpr int LongestPause = 20; // Steps: often within a popup's animation, often not.

    // Gives 0 to count - 1. The count must be above zero, as it is the divisor.
    int Below(int count) { return int(_random() % uint32_t(count)); }

    Vec2 AnyPoint() { return {Below(int(ReferenceSize.x)), Below(int(ReferenceSize.y))}; }

    // Mostly a button that a finger can reach.
    Vec2 PickPoint()
    {
        std::vector<Vec2> points;
        for (const VisibleWidget& widget : VisibleWidgets()) {
            // A button that something else covers is not the press target at its own centre, and
            // so is not picked.
            if (widget.button && Input::Get().PressTargetAt(widget.screenBox.Centre()) == widget.node) {
                points.push_back(widget.screenBox.Centre());
            }
        }
        // The test for an empty list must come first, as it keeps Below from being called with 0.
        // Otherwise one pick in five is any point.
        return points.empty() || Below(5) == 0 ? AnyPoint() : points[size_t(Below(int(points.size())))];
    }

    static bool WouldQuit(Vec2 point)
    {
        const Node* target = Input::Get().PressTargetAt(point);
        return target && target->IsWithin(PopupManager::Instance()->popupClose->exitButton->node());
    }

    void Tap(Vec2 point)
    {
        if (!WouldQuit(point)) {
            _driver.Tap(point);
        }
    }

    void Drag(Vec2 from)
    {
        const Vec2 to = AnyPoint();
        // Only the start matters here, because that is where the finger goes down.
        if (!WouldQuit(from)) {
            _driver.Drag(from, to, 0.1 * Below(10));
        }
    }

    Driver& _driver;
    std::mt19937 _random;
};

void RunMonkey(Driver& driver, Arguments& arguments)
{
    const int actions = arguments.Integer();
    arguments.End();
    Monkey monkey(driver);
    for (int done = 0; done < actions; ++done) {
        monkey.Act();
        // Checked after each action, so that the error names the one that did it, counted from 1.
        if (driver.engine().IsQuitRequested()) {
            throw CommandError(fmt::format("action {} made the game quit", done + 1));
        }
    }
}

} // namespace

void AddMonkeyCommands(Commands& commands)
{
    commands.byName["monkey"] = RunMonkey;
}

} // namespace fizz::drive
