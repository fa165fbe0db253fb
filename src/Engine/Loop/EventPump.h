#pragma once

#include <chrono>

union SDL_Event;

namespace fizz {

class Window;

// Hands what happens to the window on to the running engine: the pointer, touches, the wheel and keys to its input,
// and focus, minimising and closing to its life cycle.
class EventPump {
public:
    explicit EventPump(Window& window) : _window(window) {}

    // Handles every event that has come; when none has, first waits that long for one.
    void Run(std::chrono::milliseconds patience = {});

private:
    void Handle(const SDL_Event& event);
    void HandleMouse(const SDL_Event& event);
    void HandleTouch(const SDL_Event& event);

    Window& _window;
};

} // namespace fizz
