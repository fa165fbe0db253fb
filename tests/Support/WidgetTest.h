/*
 * Puts a canvas on screen and plays a finger on it by feeding the shared Input. Presses, moves and
 * releases are each followed by a Step, so that the engine sees them one at a time instead of all
 * at once.
 */
#pragma once

#include "Engine/Input/Input.h"
#include "Engine/Widgets/Canvas.h"
#include "Support/EngineTest.h"

namespace fizz::test {

// A test with a screen canvas and a finger.
class WidgetTest : public EngineTest {
protected:
    WidgetTest() : EngineTest({.dataFolder = Folder()}) {}

    static Rect& AddRect(Node& parent, Vec2 size, SizeRule rule = {})
    {
        auto& rect = parent.AddChild("Rect").Add<Rect>();
        rect.SetSize(size);
        rect.SetRule(rule);
        return rect;
    }

    // The widget's own node must carry a Rect.
    static Vec2 CentreOf(const Component& widget) { return widget.node().Get<Rect>()->ScreenBox().Centre(); }

    void Tap(Vec2 point)
    {
        input.Press(point);
        Step();
        input.Release(point);
        Step();
    }

    void Tap(const Component& widget) { Tap(CentreOf(widget)); }

    // Moves evenly over ten steps, rests for some, and lets go.
    void Drag(Vec2 from, Vec2 by, int restSteps = 30)
    {
        input.Press(from);
        // With `by` at (100, 0) the finger stands 10, 20 and so on up to 100 from its start, one
        // step each.
        for (int i = 1; i <= 10; ++i) {
            input.Move(from + by * float(i) / 10.f);
            Step();
        }
        Step(restSteps);
        input.Release(from + by);
        Step();
    }

    Input& input = Input::Get();
    Node& screen = Spawn<Canvas>("Canvas").node();
};

MATCHER_P2(IsAt, x, y, "")
{
    *result_listener << arg.x << ", " << arg.y;
    // The distance leaves room for rounding in layout arithmetic.
    return glm::distance(arg, Vec2(x, y)) < 0.01f;
}

} // namespace fizz::test
