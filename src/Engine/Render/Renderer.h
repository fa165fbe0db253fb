#pragma once

#include "Engine/Render/Bitmap.h"

#include <memory>

namespace fizz {

class Batch;
class TextureCache;
class Window;

// Draws the running engine's scene into a window, through the main camera. It serves one run.
class Renderer {
public:
    explicit Renderer(Window& window);
    ~Renderer();

    // Draws a frame and returns its number of draw calls. Window::Present shows it.
    int Draw();

    // Waits until the frame's pixels are done.
    void Finish();

    // Draws a frame and returns the whole window's pixels.
    Bitmap Capture();

    const TextureCache& textures() const { return *_textures; }

private:
    Window& _window;
    std::unique_ptr<Batch> _batch;
    std::unique_ptr<TextureCache> _textures;
};

} // namespace fizz
