/*
 * Packs triangles into one corner list and sends it to SDL in a single unindexed call. Add flushes
 * when the texture changes, then passes the triangle straight to Push or through AddClipped, which
 * trims it against the four sides of the clip. Corners wait until the next Flush, so whoever adds
 * the last triangles must call it.
 */
#include "Engine/Render/Batch.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

namespace fizz {
namespace {

using Corner = Batch::Corner;

// Keeps the part of a convex polygon that lies on one side (+1 above, -1 below) of a limit along an axis.
void Cut(const std::vector<Corner>& polygon, int axis, float limit, float side, std::vector<Corner>& kept)
{
    kept.clear();
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Corner& from = polygon[i];
        const Corner& to = polygon[(i + 1) % polygon.size()];
        const float fromDepth = (from.position[axis] - limit) * side;
        const float toDepth = (to.position[axis] - limit) * side;
        if (fromDepth >= 0) {
            kept.push_back(from);
        }
        if ((fromDepth >= 0) != (toDepth >= 0)) {
            // Always measured from the inner end, so that two triangles cut their shared edge at the same point.
            const auto [in, out] = fromDepth >= 0 ? std::pair(from, to) : std::pair(to, from);
            // The signs differ here, so the divisor is above zero. Depths 3 and -1 give t = 3 / 4,
            // three quarters of the way outwards.
            const float t = std::max(fromDepth, toDepth) / std::abs(fromDepth - toDepth);
            kept.push_back({Lerp(in.position, out.position, t), Lerp(in.uv, out.uv, t), Lerp(in.color, out.color, t)});
        }
    }
}

uint8_t ToByte(float channel)
{
    // Both limits keep the cast within a byte's range. 0.5 becomes 127.5 + 0.5 = 128.
    return channel > 0 ? uint8_t(std::min(channel, 1.f) * 255 + 0.5f) : 0;
}

} // namespace

void Batch::Add(SDL_Texture* texture, const std::array<Corner, 3>& triangle, const Box& clip)
{
    if (texture != _texture) {
        // Flush draws with _texture, so the waiting corners must go before it changes.
        Flush();
        _texture = texture;
    }
    if (std::ranges::all_of(triangle, [&](const Corner& corner) { return clip.Contains(corner.position); })) {
        for (const Corner& corner : triangle) {
            Push(corner);
        }
    } else {
        AddClipped(triangle, clip);
    }
}

void Batch::AddClipped(const std::array<Corner, 3>& triangle, const Box& clip)
{
    _polygon.assign(triangle.begin(), triangle.end());
    for (const int axis : {0, 1}) {
        // Each axis cuts into _cutPolygon and back, so the result is in _polygon again for the
        // next axis and the fan.
        Cut(_polygon, axis, clip.min[axis], 1, _cutPolygon);
        Cut(_cutPolygon, axis, clip.max[axis], -1, _polygon);
    }
    // A fan around the first corner works because the polygon stays convex: five corners give
    // three triangles, and fewer than three give none.
    for (size_t i = 2; i < _polygon.size(); ++i) {
        Push(_polygon[0]);
        Push(_polygon[i - 1]);
        Push(_polygon[i]);
    }
}

// SDL refuses a whole batch for one texture coordinate out of range.
void Batch::Push(const Corner& corner)
{
    const Color& color = corner.color;
    _corners.push_back({corner.position,
                        glm::clamp(corner.uv, 0.f, 1.f),
                        {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}});
}

void Batch::Flush()
{
    if (_corners.empty()) {
        return;
    }
    constexpr int Stride = sizeof(PackedCorner);
    const PackedCorner& first = _corners.front();
    SDL_RenderGeometryRaw(&_device, _texture, &first.position.x, Stride,
                          reinterpret_cast<const SDL_Color*>(first.color.data()), Stride, &first.uv.x, Stride,
                          int(_corners.size()), nullptr, 0, 0);
    _corners.clear();
    ++_drawCalls;
}

int Batch::TakeDrawCalls()
{
    return std::exchange(_drawCalls, 0);
}

} // namespace fizz
