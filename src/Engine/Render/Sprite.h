#pragma once

#include "Engine/Base/Math.h"

#include <array>
#include <string>
#include <string_view>

namespace fizz {

struct Bitmap;

// Every sprite is baked at these multiples of its reference size.
inline constexpr std::array<float, 3> ArtScales{0.5f, 1, 2};

// The edges of a nine-slice sprite that do not stretch, in reference pixels.
struct Slice {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const Slice&) const = default;
};

// What the art compiler tells of a sprite.
struct SpriteInfo {
    // Where one baked image lies in its sheet's file.
    struct Image {
        size_t offset = 0;
        size_t length = 0;
    };

    std::string name;
    std::string atlas;
    Vec2 size{0};
    Vec2 pivot{0};
    Slice slice;
    bool isTile = false;
    std::string file;
    std::array<Image, ArtScales.size()> images;
};

// A handle to a picture of the compiled art, as cheap as a pointer and good for the whole run. An empty one has no
// name and no size, and draws nothing.
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(const SpriteInfo& info) : _info(&info) {}

    // A name that the art lacks is a logged error and gives an empty sprite; a lookup that may miss asks Has first.
    // The empty name gives the empty sprite.
    static Sprite Named(std::string_view name);
    static bool Has(std::string_view name);

    // For a table that names its pictures by number: every sprite also answers to this one, written in decimal.
    static int NumberOf(std::string_view name);

    explicit operator bool() const { return _info != &Nothing; }
    bool operator==(const Sprite&) const = default;

    const std::string& Name() const { return _info->name; }
    // The folder under content/art that it comes from.
    const std::string& Atlas() const { return _info->atlas; }

    // In reference pixels. The pivot counts from the bottom left corner, and Bounds is the picture around its pivot.
    Vec2 Size() const { return _info->size; }
    Vec2 Pivot() const { return _info->pivot; }
    Box Bounds() const { return {-Pivot(), Size() - Pivot()}; }
    const Slice& Border() const { return _info->slice; }
    bool IsSliced() const { return Border() != Slice{}; }

    const SpriteInfo& Info() const { return *_info; }

    // Its pixels at ArtScales[level], read from the content; an empty bitmap when it has none.
    Bitmap ReadImage(size_t level) const;

private:
    static const SpriteInfo Nothing;

    const SpriteInfo* _info = &Nothing;
};

} // namespace fizz
