/*
 * Runs a frame from start to end: it fits the screen into the window, prepares the texture cache,
 * clears the background, paints the scene tree and flushes the batch. Capture draws a frame of its
 * own and reads it back, while Finish only forces the pending work to complete.
 */
#include "Engine/Render/Renderer.h"

#include "Engine/Engine.h"
#include "Engine/Render/Batch.h"
#include "Engine/Render/Drawable.h"
#include "Engine/Render/Painter.h"
#include "Engine/Render/TextureCache.h"
#include "Engine/Render/Window.h"
#include "Engine/Scene/Scene.h"

#include <SDL.h>

namespace fizz {
namespace {

constexpr Color LetterboxColor = Color::Hex(0x241a14);

void SetColor(SDL_Renderer& device, Color color)
{
    const auto toByte = [](float channel) { return uint8_t(std::lround(channel * 255)); };
    SDL_SetRenderDrawColor(&device, toByte(color.r), toByte(color.g), toByte(color.b), 255);
}

void Fill(SDL_Renderer& device, const Box& box)
{
    const SDL_FRect rect{box.min.x, box.min.y, box.Size().x, box.Size().y};
    SDL_RenderFillRectF(&device, &rect);
}

// Clearing is far cheaper than filling, so the screen gets the clear and the bars beside it the fill.
void PaintBackground(SDL_Renderer& device, Vec2 windowSize, const Box& viewport)
{
    SetColor(device, Camera::Main() ? Camera::Main()->background : Color::Black());
    SDL_RenderClear(&device);
    if (viewport.Size() != windowSize) {
        // Only one pair of bars is needed. A viewport 1600 wide in a window of 2000 starts at 200,
        // leaving bars from 0 to 200 and from 1800 to 2000.
        const bool isWide = viewport.Size().x < windowSize.x;
        SetColor(device, LetterboxColor);
        Fill(device, {{0, 0}, isWide ? Vec2{viewport.min.x, windowSize.y} : Vec2{windowSize.x, viewport.min.y}});
        Fill(device, {isWide ? Vec2{viewport.max.x, 0} : Vec2{0, viewport.max.y}, windowSize});
    }
}

} // namespace

// The texture cache takes a reference to the batch, so _batch must stay declared before _textures:
// it is then built first and destroyed last.
Renderer::Renderer(Window& window)
    : _window(window),
      _batch(std::make_unique<Batch>(window.device())),
      _textures(std::make_unique<TextureCache>(window.device(), *_batch))
{
}

// Defined here because the header only forward-declares the types that the unique pointers delete.
Renderer::~Renderer() = default;

int Renderer::Draw()
{
    const Vec2 size = _window.PixelSize();
    const Box viewport = Letterbox(size);
    _textures->BeginFrame(viewport.Size().y / ReferenceSize.y);
    PaintBackground(_window.device(), size, viewport);

    Painter painter(*_batch, *_textures, View::Current(), viewport);
    PaintTree(Engine::Get().scene().root(), painter);
    // The last texture's triangles are still waiting, and must be drawn before the calls are
    // counted.
    _batch->Flush();
    return _batch->TakeDrawCalls();
}

void Renderer::Finish()
{
    // Reading back even one pixel makes SDL carry out its queued drawing and wait for the result;
    // the value itself is unused.
    const SDL_Rect corner{0, 0, 1, 1};
    uint32_t pixel = 0;
    SDL_RenderReadPixels(&_window.device(), &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
}

Bitmap Renderer::Capture()
{
    Draw();
    const Vec2 size = _window.PixelSize();
    Bitmap bitmap(int(size.x), int(size.y));
    // Rows are packed without padding, as Bitmap expects.
    if (SDL_RenderReadPixels(&_window.device(), nullptr, SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(),
                             bitmap.width * 4) != 0) {
        throw std::runtime_error(std::string("Cannot read the picture: ") + SDL_GetError());
    }
    return bitmap;
}

} // namespace fizz
