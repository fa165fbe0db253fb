#include "Engine/Render/Window.h"

#include "Engine/Base/Owned.h"
#include "Engine/Render/Bitmap.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Sprite.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

namespace fizz {
namespace {

constexpr float ShareOfDisplay = 0.9f;
// Half the screen, where the smallest text of every screen is still ten pixels high and reads, in every language.
constexpr Vec2 SmallestSize = ReferenceSize / 2.0f;

[[noreturn]] void Fail(const std::string& what)
{
    throw std::runtime_error(what + ": " + SDL_GetError());
}

Vec2 FirstSize()
{
    SDL_Rect usable{};
    const float height = SDL_GetDisplayUsableBounds(0, &usable) == 0 ? float(usable.h) * ShareOfDisplay : 960;
    return glm::round(ReferenceSize * std::clamp(height, SmallestSize.y, ReferenceSize.y) / ReferenceSize.y);
}

} // namespace

Window::Video::Video(bool isOffscreen)
{
    if (isOffscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        // Left to itself SDL ends up with a driver that shows nothing, where a player would wait for ever.
        // SDL_VIDEODRIVER still has the last word.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    }
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Fail("There is no display to open a window on");
    }
}

void Window::ShowError(const std::string& title, const std::string& message)
{
    // Without the video of a display SDL finds no way to show the box.
    try {
        const Video video(false);
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
    } catch (const std::exception&) {
        // There is no display, and so nobody to show it to.
    }
}

Window::Video::~Video()
{
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Destroy::operator()(SDL_Window* window) const
{
    SDL_DestroyWindow(window);
}

void Window::Destroy::operator()(SDL_Renderer* device) const
{
    SDL_DestroyRenderer(device);
}

Window::Window(const std::string& title) : _video(false)
{
    // The window manager is told of the minimum before it first sees the window.
    Open(title, FirstSize(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN,
         SDL_RENDERER_PRESENTVSYNC);
    SDL_SetWindowMinimumSize(_window.get(), int(SmallestSize.x), int(SmallestSize.y));
    SDL_ShowWindow(_window.get());
}

Window::Window(Vec2 size) : _video(true)
{
    Open("", size, SDL_WINDOW_HIDDEN, 0);
}

Window::~Window() = default;

void Window::Open(const std::string& title, Vec2 size, uint32_t windowFlags, uint32_t deviceFlags)
{
    _window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(size.x),
                                   int(size.y), windowFlags | SDL_WINDOW_OPENGL));
    if (!_window) {
        Fail("Cannot open a window");
    }
    _device.reset(SDL_CreateRenderer(_window.get(), -1, SDL_RENDERER_ACCELERATED | deviceFlags));
    if (!_device) {
        Fail("Cannot draw with OpenGL");
    }
}

void Window::SetIcon(Sprite icon)
{
    Bitmap bitmap = icon.ReadImage(0);
    const Owned<SDL_Surface, SDL_FreeSurface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        bitmap.pixels.data(), bitmap.width, bitmap.height, 32, bitmap.width * 4, SDL_PIXELFORMAT_ARGB8888));
    if (!bitmap.pixels.empty()) {
        SDL_SetWindowIcon(_window.get(), surface.get());
    }
}

Vec2 Window::PixelSize() const
{
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(_device.get(), &width, &height);
    return {width, height};
}

Vec2 Window::ToScreen(Vec2 fraction) const
{
    const Vec2 size = PixelSize();
    const Box viewport = Letterbox(size);
    return (fraction * size - viewport.min) / viewport.Size() * ReferenceSize;
}

void Window::Present()
{
    SDL_RenderPresent(_device.get());
}

} // namespace fizz
