#pragma once

#include "Engine/Render/Drawable.h"
#include "Engine/Render/Sprite.h"

namespace fizz {

// The dashed patch of ground on which a purchase is paid, around its node. It fills from the bottom while the bird
// waits.
class PurchaseArea : public Drawable {
public:
    PurchaseArea();

    Vec2 size{1.6f, 1.2f};

    float Progress() const { return _progress; }
    void SetProgress(float progress) { _progress = std::clamp(progress, 0.f, 1.f); }
    // The colour of the fill; always opaque.
    void SetBirdStepColor(Color color) { _color = color.WithAlpha(1); }

    void Paint(Painter& painter) const override;

private:
    Sprite _outline = Sprite::Named("Purchase_Area");
    Sprite _fill = Sprite::Named("Purchase_Fill");
    Color _color = Color::Hex(0x6cc95f);
    float _progress = 0;
};

} // namespace fizz
