/*
 * Turns boxes, sprites and triangles in local space into textured corners in target pixels and
 * adds them to the batch. The drawing methods cull what cannot be seen, ask the texture cache for
 * an image at a fitting scale, and go through AddQuad or AddTriangles, which apply the tint,
 * opacity and blending. The transformation, clip and colours in force are all in _state, so a
 * change affects only what is drawn after it.
 */
#include "Engine/Render/Painter.h"

#include "Engine/Render/Batch.h"
#include "Engine/Render/TextureCache.h"

#include <algorithm>
#include <cmath>

namespace fizz {
namespace {

constexpr Box WholeSprite{{0, 0}, {1, 1}};

Vec2 TextureUv(const ImageRegion& image, Vec2 uv)
{
    // Sprite coordinates run upwards and the region's run downwards, so v is flipped: 0.25 lies
    // three quarters of the way from min to max.
    return image.uv.min + image.uv.Size() * Vec2{uv.x, 1 - uv.y};
}

float Largest(Vec2 v)
{
    return std::max(std::abs(v.x), std::abs(v.y));
}

} // namespace

Painter::Painter(Batch& batch, TextureCache& textures, const View& view, const Box& viewport)
    : _batch(batch), _textures(textures), _view(view)
{
    const Vec2 scale = viewport.Size() / ReferenceSize;
    _screenToPixels = {{scale.x, 0}, {0, scale.y}, viewport.min};
    // The right-hand transformation applies first: world to reference pixels, then to target
    // pixels.
    _worldToPixels = _screenToPixels * view.WorldToScreen();
    _state = {.toPixels = _worldToPixels, .clip = viewport};
}

void Painter::Clip(const Box& box)
{
    const Box bounds = _state.toPixels.Bounds(box);
    _state.clip = _state.clip.Within({glm::round(bounds.min), glm::round(bounds.max)});
}

bool Painter::IsVisible(const Box& box) const
{
    return _state.tint.a * _state.opacity > 0 && _state.clip.Overlaps(_state.toPixels.Bounds(box));
}

void Painter::FillBox(const Box& box, Color color)
{
    if (color.a > 0 && IsVisible(box)) {
        AddQuad(_textures.White(), _state.toPixels, box, WholeSprite, color);
    }
}

void Painter::DrawSprite(Sprite sprite, const Box& box, Color color)
{
    if (sprite && color.a > 0 && IsVisible(box)) {
        // The more stretched axis decides. A 50 by 100 sprite over a 100 by 100 box at one pixel
        // to the unit asks for scale 2.
        const float scale = Largest(PixelScale() * box.Size() / sprite.Size());
        AddQuad(_textures.SpriteImage(sprite, scale), _state.toPixels, box, WholeSprite, color);
    }
}

void Painter::DrawSliced(Sprite sprite, const Box& box, Color color, float pixelSize)
{
    if (!sprite.IsSliced()) {
        DrawSprite(sprite, box, color);
        return;
    }
    const Vec2 size = box.Size();
    if (color.a <= 0 || size.x <= 0 || size.y <= 0 || !IsVisible(box)) {
        return;
    }
    const Vec2 low{sprite.Border().left, sprite.Border().bottom};
    const Vec2 high{sprite.Border().right, sprite.Border().top};
    // Each axis shrinks on its own. Borders of 20 and 20 in a box 30 wide get 30 / 40 = 0.75, so
    // they take 15 each and the middle column has no width, which AddQuad skips. The small floor
    // avoids dividing by zero where there are no borders.
    const Vec2 unit = glm::min(Vec2{pixelSize}, size / glm::max(low + high, Vec2{1e-3f}));
    const std::array<Vec2, 4> lines{box.min, box.min + low * unit, box.max - high * unit, box.max};
    const std::array<Vec2, 4> uvs{Vec2{0}, low / sprite.Size(), 1.f - high / sprite.Size(), Vec2{1}};

    // The scale follows the borders, which keep their proportions, and not the stretched middle.
    const ImageRegion image = _textures.SpriteImage(sprite, Largest(PixelScale()) * pixelSize);
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            const auto cell = [&](const std::array<Vec2, 4>& grid) {
                return Box{{grid[column].x, grid[row].y}, {grid[column + 1].x, grid[row + 1].y}};
            };
            AddQuad(image, _state.toPixels, cell(lines), cell(uvs), color);
        }
    }
}

void Painter::DrawTiled(Sprite sprite, const Box& box, Color color, float pixelSize)
{
    const Vec2 tile = sprite.Size() * pixelSize;
    const Vec2 tilePixels = tile * PixelScale();
    // Tiles under a pixel are not drawn, which bounds the number of quads. It also stops an empty
    // sprite, whose size of zero would be divided by below.
    if (color.a <= 0 || tilePixels.x < 1 || tilePixels.y < 1 || !IsVisible(box)) {
        return;
    }
    const ImageRegion image = _textures.SpriteImage(sprite, Largest(PixelScale()) * pixelSize);
    // The clip is taken back to local space so that the loops visit only tiles that may show. With
    // tiles of 10, a shown range from 25 to 47 gives columns 2, 3 and 4.
    const Box shown = box.Within(_state.toPixels.Inverse().Bounds(_state.clip));
    const glm::ivec2 first = glm::floor((shown.min - box.min) / tile);
    const glm::ivec2 end = glm::ceil((shown.max - box.min) / tile);
    // Neighbouring tiles compute their shared edge the same way, so they meet without a gap.
    const auto cornerOf = [&](int column, int row) { return glm::min(box.min + Vec2{column, row} * tile, box.max); };
    for (int row = first.y; row < end.y; ++row) {
        for (int column = first.x; column < end.x; ++column) {
            const Box cell{cornerOf(column, row), cornerOf(column + 1, row + 1)};
            // A tile cut short by the box shows only part of the image: 5 of 10 units wide ends at
            // u = 0.5.
            AddQuad(image, _state.toPixels, cell, {{0, 0}, cell.Size() / tile}, color);
        }
    }
}

void Painter::DrawTriangles(Sprite sprite, std::span<const Vertex> vertices)
{
    if (!sprite || vertices.empty()) {
        return;
    }
    Box bounds{vertices[0].position, vertices[0].position};
    Box used{vertices[0].uv, vertices[0].uv};
    for (const Vertex& vertex : vertices) {
        bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
        used = {glm::min(used.min, vertex.uv), glm::max(used.max, vertex.uv)};
    }
    if (IsVisible(bounds)) {
        // Compares diagonals: vertices that use 30 by 40 pixels of the sprite (50) and cover 60 by
        // 80 (100) ask for scale 2. The floor of 1 guards against vertices that share one uv.
        const float spriteLength = std::max(glm::length(used.Size() * sprite.Size()), 1.f);
        AddTriangles(_textures.SpriteImage(sprite, glm::length(bounds.Size() * PixelScale()) / spriteLength), vertices);
    }
}

void Painter::FillTriangles(std::span<const Vertex> vertices)
{
    AddTriangles(_textures.White(), vertices);
}

Vec2 Painter::PixelScale() const
{
    // The lengths of the transformed axes, so a rotation does not change them.
    return {glm::length(_state.toPixels.x), glm::length(_state.toPixels.y)};
}

void Painter::AddQuad(const ImageRegion& image, const Affine& toPixels, const Box& box, const Box& uv, Color color)
{
    if (!image.texture || box.min.x == box.max.x || box.min.y == box.max.y) {
        return;
    }
    const Color blended = Blended(color);
    // The member pointers choose the edges: max for the side and min for the level is the bottom
    // right.
    const auto corner = [&](Vec2 Box::* side, Vec2 Box::* level) {
        return Batch::Corner{toPixels * Vec2{(box.*side).x, (box.*level).y},
                             TextureUv(image, {(uv.*side).x, (uv.*level).y}), blended};
    };
    const Batch::Corner bottomLeft = corner(&Box::min, &Box::min);
    const Batch::Corner topRight = corner(&Box::max, &Box::max);
    _batch.Add(image.texture, {bottomLeft, corner(&Box::max, &Box::min), topRight}, _state.clip);
    _batch.Add(image.texture, {bottomLeft, topRight, corner(&Box::min, &Box::max)}, _state.clip);
}

void Painter::AddTriangles(const ImageRegion& image, std::span<const Vertex> vertices)
{
    const auto corner = [&](size_t i) {
        return Batch::Corner{_state.toPixels * vertices[i].position, TextureUv(image, vertices[i].uv),
                             Blended(vertices[i].color)};
    };
    // Adding to i, not subtracting from the size, avoids unsigned wrap-around on short lists.
    // Left-over vertices are ignored: seven make two triangles.
    for (size_t i = 0; image.texture && i + 2 < vertices.size(); i += 3) {
        _batch.Add(image.texture, {corner(i), corner(i + 1), corner(i + 2)}, _state.clip);
    }
}

// With premultiplied colours, light that covers nothing is added: glows need no batch of their own.
Color Painter::Blended(Color color) const
{
    const Color tinted = color * _state.tint;
    // Alpha 0.8 with a tint of 0.5 and an opacity of 0.5 gives 0.2, by which the colour is then
    // multiplied.
    const float alpha = std::clamp(tinted.a * _state.opacity, 0.f, 1.f);
    return (tinted * alpha).WithAlpha(_state.isAdditive ? 0 : alpha);
}

} // namespace fizz
