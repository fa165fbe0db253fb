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
    painter.DrawSliced(_fill, area, _color.WithAlpha(0.4f), PixelSize);
    if (_progress > 0) {
        const Painter::Scope scope(painter);
        painter.Clip({area.min, {area.max.x, Lerp(area.min.y, area.max.y, _progress)}});
        painter.DrawSliced(_fill, area, _color, PixelSize);
    }
    painter.DrawSliced(_outline, area, {}, PixelSize);
}

} // namespace fizz
