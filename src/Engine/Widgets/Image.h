#pragma once

#include "Engine/Render/Sprite.h"
#include "Engine/Widgets/Graphic.h"

namespace fizz {

// A sprite over a rectangle, nine-sliced if it has borders. An empty sprite shows nothing.
class Image final : public Graphic {
public:
    // How `fillAmount` uncovers it: from the left, from the bottom, or clockwise from the top.
    enum class Fill { Horizontal, Vertical, Radial };

    Image() = default;
    explicit Image(Sprite shown) : sprite(shown) {}

    Sprite sprite;
    bool keepsAspect = false; // As large as fits, in the middle, and never sliced.
    float borderScale = 1;
    Fill fill = Fill::Horizontal;
    float fillAmount = 1;

    // Gives the rectangle the sprite's own size.
    void SetNativeSize() { rect().SetSize(sprite.Size()); }

    void Paint(Painter& painter) const override;

private:
    void PaintSector(Painter& painter, const Box& box) const;
};

namespace tween {
Tween Fill(Image& image, float amount, float seconds);
} // namespace tween

} // namespace fizz
