#include "Engine/Render/Painter.h"

#include "Engine/Render/TextureCache.h"
#include "Engine/Text/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace fizz {
namespace {

// A text that zooms or springs is drawn from glyphs of a few sizes, this many to a doubling.
constexpr float SizesPerDoubling = 4;
constexpr float MostDoublings = 2;

// Glyphs at rest lie on whole pixels, and come in this many shifts within one so that their spacing stays even.
constexpr float ShiftsPerPixel = 3;

constexpr float Tolerance = 0.002f;

float RasterScale(float scale, float screenScale)
{
    const float doublings = std::ceil(std::log2(scale / screenScale) * SizesPerDoubling - 0.1f) / SizesPerDoubling;
    return screenScale * std::exp2(std::clamp(doublings, -MostDoublings, MostDoublings));
}

// Rounded, so that sizes which differ only by arithmetic share their glyphs.
float InEighths(float pixels)
{
    return std::round(pixels * 8) / 8;
}

} // namespace

void Painter::DrawText(const TextLayout& text, Vec2 topLeft, const TextPaint& paint)
{
    const Vec2 pixelScale = PixelScale();
    const Box block{topLeft - Vec2{0, text.size.y}, topLeft + Vec2{text.size.x, 0}};
    if (paint.color.a <= 0 || pixelScale.x <= 0 || pixelScale.y <= 0 ||
        !IsVisible(block.Grown(text.fontSize / 2 + paint.outline))) {
        return;
    }

    const float screenScale = _screenToPixels.y.y;
    const float rasterScale = RasterScale(std::max(pixelScale.x, pixelScale.y), screenScale);
    const Affine blockToPixels = _state.toPixels * Affine{{1, 0}, {0, -1}, topLeft};
    const Affine glyphToPixels{blockToPixels.x / rasterScale, blockToPixels.y / rasterScale};
    const bool isAtRest = glm::distance(glyphToPixels.x, Vec2{1, 0}) < Tolerance &&
                          glm::distance(glyphToPixels.y, Vec2{0, 1}) < Tolerance;

    const auto drawGlyph = [&](const TextLayout::Glyph& glyph, float outline, Color color) {
        GlyphShape shape{glyph.font, glyph.index, InEighths(glyph.size * rasterScale),
                         InEighths(outline * rasterScale)};
        Affine toPixels{glyphToPixels.x, glyphToPixels.y, blockToPixels * glyph.position};
        if (isAtRest) {
            const float x = std::round(toPixels.origin.x * ShiftsPerPixel);
            const float wholeX = std::floor(x / ShiftsPerPixel);
            shape.shift = (x - wholeX * ShiftsPerPixel) / ShiftsPerPixel;
            toPixels = {.origin = {wholeX, std::round(toPixels.origin.y)}};
        }
        const TextureCache::Glyph drawn = _textures.GlyphImage(shape);
        AddQuad(drawn.image, toPixels, drawn.box, {{0, 1}, {1, 0}}, color);
    };

    // Every outline lies under every letter.
    if (paint.outline > 0) {
        for (const TextLayout::Glyph& glyph : text.glyphs) {
            drawGlyph(glyph, paint.outline, paint.outlineColor.WithAlpha(paint.outlineColor.a * paint.color.a));
        }
    }
    for (const TextLayout::Glyph& glyph : text.glyphs) {
        drawGlyph(glyph, 0, glyph.color ? glyph.color->WithAlpha(glyph.color->a * paint.color.a) : paint.color);
    }
}

} // namespace fizz
