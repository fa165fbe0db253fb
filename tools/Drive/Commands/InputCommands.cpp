/*
 * Turns text commands into taps, drags, key presses and typing, and steps the game so that it
 * takes notice of them.
 */
#include "Drive/Driver.h"
#include "Drive/Reach.h"
#include "Engine/Input/Input.h"

// What a player does with a finger and the keys.
namespace fizz::drive {
namespace {

void Tap(Driver& driver, Arguments& arguments)
{
    // Without a leading number, the whole rest names what to tap.
    driver.Tap(arguments.StartsWithNumber() ? arguments.Point() : TapPointOf(arguments.Rest()));
}

void Drag(Driver& driver, Arguments& arguments)
{
    // Read in separate statements, because C++ does not fix the order in which call arguments are
    // evaluated.
    const Vec2 from = arguments.Point();
    const Vec2 to = arguments.Point();
    driver.Drag(from, to, arguments.Seconds());
}

void Back(Driver& driver, Arguments&)
{
    Input::Get().PressKey(KeyCode::Back);
    driver.Step();
}

void Type(Driver& driver, Arguments& arguments)
{
    Input& input = Input::Get();
    if (!input.KeyboardOwner()) {
        throw CommandError("no field has the keyboard");
    }
    input.Type(arguments.Rest());
    // Enter follows the text while the field still has the keyboard.
    input.PressKey(KeyCode::Enter);
    driver.Step();
}

} // namespace

void AddInputCommands(Commands& commands)
{
    commands.byName["tap"] = Tap;
    commands.byName["drag"] = Drag;
    commands.byName["back"] = Back;
    commands.byName["type"] = Type;
}

} // namespace fizz::drive
