/*
 * Drains the SDL event queue and translates each event for the engine. Pointer, touch and key
 * events are only queued in Input and reach the game in the next step, while focus and pause
 * changes act at once. Mouse and touch positions are both brought to fractions of the window
 * before Window turns them into screen points.
 */
#include "Engine/Loop/EventPump.h"

#include "Engine/Engine.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Window.h"

#include <SDL.h>

#include <optional>

namespace fizz {
namespace {

// No real finger has this number.
constexpr int64_t MouseFinger = -1;

std::optional<KeyCode> KeyOf(SDL_Keycode code)
{
    switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return KeyCode::Back;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return KeyCode::Enter;
    case SDLK_BACKSPACE:
        return KeyCode::Backspace;
    case SDLK_DELETE:
        return KeyCode::Delete;
    case SDLK_LEFT:
        return KeyCode::Left;
    case SDLK_RIGHT:
        return KeyCode::Right;
    case SDLK_HOME:
        return KeyCode::Home;
    case SDLK_END:
        return KeyCode::End;
    default:
        return std::nullopt;
    }
}

// Holding the back key must not close one popup after another.
void HandleKey(const SDL_KeyboardEvent& event)
{
    // SDL's codes for letters are their lower-case ASCII characters, with or without Shift, so the
    // cast gives what IsLetterHeld expects. Key-up must pass here too, or the letter would stay
    // held.
    if (event.keysym.sym >= SDLK_a && event.keysym.sym <= SDLK_z && !event.repeat) {
        Input::Get().HoldLetter(char(event.keysym.sym), event.type == SDL_KEYDOWN);
    }
    if (event.type != SDL_KEYDOWN) {
        return;
    }
    const std::optional<KeyCode> key = KeyOf(event.keysym.sym);
    // Other keys do repeat, so holding Backspace goes on deleting.
    if (key && !(event.repeat && key == KeyCode::Back)) {
        Input::Get().PressKey(*key);
    }
}

void HandleWindow(const SDL_WindowEvent& event)
{
    Engine& engine = Engine::Get();
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
        engine.SetFocus(event.event == SDL_WINDOWEVENT_FOCUS_GAINED);
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        engine.Pause();
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        // A window can also be shown or maximised without having been minimised. Resume would then
        // report a focus that the window may not have.
        if (engine.IsPaused()) {
            engine.Resume();
        }
        break;
    }
}

// An input method may pop up for as long as text is taken, so it is only taken for a field.
void FollowKeyboardOwner()
{
    const bool isWanted = Input::Get().KeyboardOwner() != nullptr;
    // Compared with SDL's own state, so that text input is started or stopped only when the answer
    // changes.
    if (isWanted != bool(SDL_IsTextInputActive())) {
        isWanted ? SDL_StartTextInput() : SDL_StopTextInput();
    }
}

} // namespace

void EventPump::Run(std::chrono::milliseconds patience)
{
    FollowKeyboardOwner();
    if (patience.count() > 0) {
        // Given null, SDL leaves the event in its queue, and the loop below handles it like the
        // others.
        SDL_WaitEventTimeout(nullptr, int(patience.count()));
    }
    for (SDL_Event event; SDL_PollEvent(&event);) {
        Handle(event);
    }
}

void EventPump::Handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT:
        // Only a request: the handlers of the quit run when the loop's owner calls Quit, not in
        // the middle of this queue.
        Engine::Get().RequestQuit();
        break;
    case SDL_WINDOWEVENT:
        HandleWindow(event.window);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        HandleKey(event.key);
        break;
    case SDL_TEXTINPUT:
        // The text lies in a buffer inside the event, which the next poll overwrites. Type takes a
        // string of its own, which can wait for the step.
        Input::Get().Type(event.text.text);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL:
        HandleMouse(event);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
        HandleTouch(event);
        break;
    }
}

void EventPump::HandleMouse(const SDL_Event& event)
{
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(&_window.handle(), &width, &height);
    // Half a unit is added to aim at the middle of a pixel. In a window 800 wide, x 0 becomes
    // 0.000625 and x 799 becomes 0.999375, so both edges are treated alike.
    const auto at = [&](int x, int y) { return _window.ToScreen((Vec2{x, y} + 0.5f) / Vec2{width, height}); };

    Input& input = Input::Get();
    if (event.type == SDL_MOUSEMOTION) {
        input.Move(at(event.motion.x, event.motion.y), MouseFinger);
    } else if (event.type == SDL_MOUSEWHEEL) {
        // The precise value keeps parts of a notch, which smooth wheels and touch pads send.
        input.TurnWheel(at(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
    } else if (event.button.button == SDL_BUTTON_LEFT && event.type == SDL_MOUSEBUTTONDOWN) {
        input.Press(at(event.button.x, event.button.y), MouseFinger);
    } else if (event.button.button == SDL_BUTTON_LEFT) {
        // The type must be a button-up by now, as the other three are dealt with above. Other
        // buttons do nothing.
        input.Release(at(event.button.x, event.button.y), MouseFinger);
    }
}

// Fingers on a touch pad are left alone: they already move the mouse.
void EventPump::HandleTouch(const SDL_Event& event)
{
    const SDL_TouchFingerEvent& touch = event.tfinger;
    if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) {
        return;
    }
    Input& input = Input::Get();
    // SDL gives touches as fractions of the window already, so there is no size to divide by.
    const Vec2 position = _window.ToScreen({touch.x, touch.y});
    if (event.type == SDL_FINGERDOWN) {
        input.Press(position, touch.fingerId);
    } else if (event.type == SDL_FINGERMOTION) {
        input.Move(position, touch.fingerId);
    } else {
        input.Release(position, touch.fingerId);
    }
}

} // namespace fizz
