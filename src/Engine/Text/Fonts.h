#pragma once

#include "Engine/Render/Bitmap.h"
#include "Engine/Text/TextLayout.h"

#include <compare>
#include <memory>

namespace fizz {

struct Markup;

// One way to draw a glyph. All lengths are in pixels.
struct GlyphShape {
    uint16_t font = 0;
    uint32_t index = 0;
    float size = 0;
    // Above 0, the glyph is grown by this much, with round corners.
    float outline = 0;
    // How far to the right of a whole pixel the pen stands.
    float shift = 0;

    auto operator<=>(const GlyphShape&) const = default;
};

// A white glyph, and its top left corner as seen from the pen, y down.
struct GlyphBitmap {
    Bitmap bitmap;
    Vec2 corner{0};
};

// The game's type and the fonts that stand in for it in other scripts: shaping, line breaking and glyph outlines.
class Fonts {
public:
    Fonts();
    ~Fonts();

    // The format must name its language.
    TextLayout Shape(const Markup& markup, const TextFormat& format);
    GlyphBitmap Rasterize(const GlyphShape& shape) const;

private:
    struct Backend;

    std::unique_ptr<Backend> _backend;
};

} // namespace fizz
