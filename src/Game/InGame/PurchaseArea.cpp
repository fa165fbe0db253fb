/*
 * Paints the patch in layers: a pale ground, the full colour up to the progress, and the outline
 * on top.
 */
#include "Game/InGame/PurchaseArea.h"

#include "Engine/Render/Painter.h"

namespace fizz {

PurchaseArea::PurchaseArea()
{
    layer = layer::World - 1;
}

void PurchaseArea::Paint(Painter& painter) const
{
    constexpr float PixelSize = 1 / PixelsPerUnit;
    const Box area = Box::Around({0, 0}, size);
    // A pale ground keeps the colour clean on any floor.
    painter.DrawSliced(_fill, area, Lerp(_color, Color::White(), 0.35f).WithAlpha(0.8f), PixelSize);
    if (_progress > 0) {
        const Painter::Scope scope(painter);
        // At a height of 1.2 and a progress of 0.25, the clip ends at -0.6 + 0.3 = -0.3. Clipping
        // a full-size sprite avoids squeezing it.
        painter.Clip({area.min, {area.max.x, Lerp(area.min.y, area.max.y, _progress)}});
        painter.DrawSliced(_fill, area, _color, PixelSize);
    }
    painter.DrawSliced(_outline, area, {}, PixelSize);
}

} // namespace fizz
