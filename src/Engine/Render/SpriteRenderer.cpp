/*
 * Works out the box that a sprite covers and paints it there in one of three modes. Painting and
 * bounds share UnflippedBounds and Flip, so they agree.
 */
#include "Engine/Render/SpriteRenderer.h"

#include "Engine/Render/Painter.h"
#include "Engine/Scene/Node.h"

namespace fizz {

Box SpriteRenderer::LocalBounds() const
{
    return Flip().Bounds(UnflippedBounds());
}

Box SpriteRenderer::Bounds() const
{
    return node().World().Bounds(LocalBounds());
}

void SpriteRenderer::Paint(Painter& painter) const
{
    // The painter's transform does the mirroring, so the unflipped box is drawn; LocalBounds here
    // would mirror it twice.
    if (flipX || flipY) {
        painter.Transform(Flip());
    }
    switch (mode) {
    case Mode::Simple:
        painter.DrawSprite(sprite, UnflippedBounds(), color);
        break;
    case Mode::Sliced:
        painter.DrawSliced(sprite, UnflippedBounds(), color, 1 / PixelsPerUnit);
        break;
    case Mode::Tiled:
        painter.DrawTiled(sprite, UnflippedBounds(), color, 1 / PixelsPerUnit);
        break;
    }
}

Affine SpriteRenderer::Flip() const
{
    return {{flipX ? -1 : 1, 0}, {0, flipY ? -1 : 1}};
}

Box SpriteRenderer::UnflippedBounds() const
{
    if (!sprite) {
        return {};
    }
    // A size of 3 by 1 for a sprite of 200 by 100 gives scales of 0.015 and 0.01.
    const Vec2 scale = mode == Mode::Simple ? Vec2{1 / PixelsPerUnit} : size / sprite.Size();
    const Box bounds = sprite.Bounds();
    return {bounds.min * scale, bounds.max * scale};
}

} // namespace fizz
