#pragma once

#include "Engine/Base/Math.h"

#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Window;

namespace fizz {

class Sprite;

// A window with a graphics device, on the desktop or off screen. Making one throws, with a line fit for the player,
// when there is no display or no OpenGL.
class Window {
public:
    // A resizable window in the screen's proportions, as tall as suits the display. From now on SIGINT and SIGTERM
    // arrive as requests to close it.
    explicit Window(const std::string& title);

    // A surface of that many pixels which needs no display.
    explicit Window(Vec2 size);

    ~Window();

    // A message in a small window of its own, which waits for the player to close it. Where there is no display it
    // shows nothing, so the caller still prints the message.
    static void ShowError(const std::string& title, const std::string& message);

    void SetIcon(Sprite icon);

    Vec2 PixelSize() const;

    // A place in the window, each coordinate from 0 to 1 and y down, as a screen point.
    Vec2 ToScreen(Vec2 fraction) const;

    // Shows the frame that was drawn; waits for the display where the driver can.
    void Present();

    SDL_Window& handle() const { return *_window; }
    SDL_Renderer& device() const { return *_device; }

private:
    struct Video {
        explicit Video(bool isOffscreen);
        ~Video();
    };
    struct Destroy {
        void operator()(SDL_Window* window) const;
        void operator()(SDL_Renderer* device) const;
    };

    void Open(const std::string& title, Vec2 size, uint32_t windowFlags, uint32_t deviceFlags);

    Video _video;
    std::unique_ptr<SDL_Window, Destroy> _window;
    std::unique_ptr<SDL_Renderer, Destroy> _device;
};

} // namespace fizz
