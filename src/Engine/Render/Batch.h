#pragma once

#include "Engine/Base/Math.h"

#include <array>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace fizz {

// Gathers triangles and hands them over in one draw call for as long as they share a texture. It clips them itself,
// so that a mask does not end the batch.
class Batch {
public:
    // In the target's pixels and the texture's coordinates; the colour is premultiplied.
    struct Corner {
        Vec2 position;
        Vec2 uv;
        Color color;
    };

    explicit Batch(SDL_Renderer& device) : _device(device) {}

    void Add(SDL_Texture* texture, const std::array<Corner, 3>& triangle, const Box& clip);
    void Flush();

    // The number of draw calls since this was last asked.
    int TakeDrawCalls();

private:
    struct PackedCorner {
        Vec2 position;
        Vec2 uv;
        std::array<uint8_t, 4> color;
    };

    void AddClipped(const std::array<Corner, 3>& triangle, const Box& clip);
    void Push(const Corner& corner);

    SDL_Renderer& _device;
    SDL_Texture* _texture = nullptr;
    std::vector<PackedCorner> _corners;
    std::vector<Corner> _polygon;
    std::vector<Corner> _cutPolygon;
    int _drawCalls = 0;
};

} // namespace fizz
