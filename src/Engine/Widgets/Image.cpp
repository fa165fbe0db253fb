#include "Engine/Widgets/Image.h"

#include "Engine/Render/Painter.h"

#include <cmath>

namespace fizz {

void Image::Paint(Painter& painter) const
{
    if (!sprite || !(fillAmount > 0)) {
        return;
    }
    Box box = rect().LocalBox();
    if (keepsAspect) {
        const Vec2 ratio = box.Size() / sprite.Size();
        box = Box::Around(box.Centre(), sprite.Size() * std::min(ratio.x, ratio.y));
    }
    const bool isSliced = sprite.IsSliced() && !keepsAspect;

    if (fillAmount < 1) {
        if (fill == Fill::Radial) {
            PaintSector(painter, box);
            return;
        }
        const int axis = fill == Fill::Horizontal ? 0 : 1;
        const float end = Lerp(box.min[axis], box.max[axis], fillAmount);
        Box shown = box;
        shown.max[axis] = end;
        painter.Clip(shown);

        // A sliced bar gets shorter and keeps its round end, for as long as there is room for both ends.
        if (isSliced) {
            const Slice& border = sprite.Border();
            const float ends = axis == 0 ? border.left + border.right : border.top + border.bottom;
            box.max[axis] = std::max(end, box.min[axis] + ends * borderScale);
        }
    }

    if (isSliced) {
        painter.DrawSliced(sprite, box, color, borderScale);
    } else {
        painter.DrawSprite(sprite, box, color);
    }
}

// A fan around the middle, whose rim runs along the edge of the sprite, an eighth of a turn to a triangle.
void Image::PaintSector(Painter& painter, const Box& box) const
{
    const auto vertex = [&](Vec2 uv) { return Vertex{box.min + box.Size() * uv, uv, color}; };
    const auto rim = [&](float turns) {
        const Vec2 direction{std::sin(2 * Pi * turns), std::cos(2 * Pi * turns)};
        return vertex(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };

    constexpr float Eighth = 0.125f;
    std::vector<Vertex> vertices;
    for (float from = 0; from < fillAmount; from += Eighth) {
        vertices.insert(vertices.end(), {vertex(Vec2{0.5f}), rim(from), rim(std::min(from + Eighth, fillAmount))});
    }
    painter.DrawTriangles(sprite, vertices);
}

Tween tween::Fill(Image& image, float amount, float seconds)
{
    return To(image, [&] { return image.fillAmount; }, [&](float value) { image.fillAmount = value; }, amount, seconds);
}

} // namespace fizz
