#pragma once

#include "Engine/Render/Drawable.h"
#include "Engine/Render/Sprite.h"

namespace fizz {

// Shows a sprite in the world, with its pivot on the node, at 100 reference pixels to the unit.
class SpriteRenderer : public Drawable {
public:
    // Simple shows the sprite at its own size; the others fill `size`, by nine-slice or by repeating it.
    enum class Mode { Simple, Sliced, Tiled };

    SpriteRenderer() = default;
    explicit SpriteRenderer(Sprite shown) : sprite(shown) {}
    explicit SpriteRenderer(std::string_view spriteName) : sprite(Sprite::Named(spriteName)) {}

    Sprite sprite;
    Color color;
    bool flipX = false;
    bool flipY = false;
    Mode mode = Mode::Simple;
    Vec2 size{1};

    // What it covers, in the node's own space and in the world.
    Box LocalBounds() const;
    Box Bounds() const;

    void Paint(Painter& painter) const override;

private:
    Affine Flip() const;
    Box UnflippedBounds() const;
};

} // namespace fizz
