#pragma once

#include "Engine/Base/Math.h"
#include "Engine/Scene/Component.h"

namespace fizz {

// The part of the world that the screen shows. The screen is always ReferenceSize, however large the window is; a
// screen point is in reference pixels from its top left corner, y down.
struct View {
    Vec2 centre{0};
    float halfHeight = ReferenceSize.y / 2 / PixelsPerUnit;

    // That of the main camera; without one, the origin at 100 pixels to the unit.
    static View Current();

    float UnitsPerPixel() const { return 2 * halfHeight / ReferenceSize.y; }
    Box Bounds() const { return Box::Around(centre, ReferenceSize * UnitsPerPixel()); }

    Affine WorldToScreen() const;
    Vec2 WorldToScreen(Vec2 point) const { return WorldToScreen() * point; }
    Vec2 ScreenToWorld(Vec2 point) const;
};

// An orthographic camera, looking at its node's position. The one enabled last is the main camera.
class Camera : public Component {
public:
    // Half the height of what it shows, in world units.
    float halfHeight = View{}.halfHeight;
    Color background = Color::Black();

    static Camera* Main();

    View GetView() const;
    Vec2 WorldToScreen(Vec2 point) const { return GetView().WorldToScreen(point); }
    Vec2 ScreenToWorld(Vec2 point) const { return GetView().ScreenToWorld(point); }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Where the screen lies in a window of that size: as large as fits, in the middle, on whole pixels.
Box Letterbox(Vec2 windowSize);

} // namespace fizz
