#pragma once

#include "Engine/Render/Camera.h"
#include "Engine/Render/Sprite.h"

#include <span>

namespace fizz {

class Batch;
class TextureCache;
struct ImageRegion;
struct TextLayout;

// A corner of a triangle. `uv` runs over the sprite from (0, 0) at its bottom left to (1, 1) at its top right.
struct Vertex {
    Vec2 position{0};
    Vec2 uv{0};
    Color color;
};

struct TextPaint {
    // Colour markup replaces the colour but keeps its alpha.
    Color color;
    // How far the outline reaches out from the letters, in the units of the font size.
    float outline = 0;
    Color outlineColor = Color::Black();
};

// What drawables paint with. Everything is given in a local space with y up, which the transformation takes to the
// screen; what falls outside the screen or the clip costs next to nothing. An empty sprite draws nothing.
class Painter {
public:
    struct State {
        Affine toPixels;
        Color tint;
        float opacity = 1;
        Box clip;
        bool isAdditive = false;
    };

    // Puts the transformation, tint, clip and blending back when it ends.
    class Scope {
    public:
        explicit Scope(Painter& painter) : _painter(painter), _saved(painter._state) {}
        ~Scope() { _painter._state = _saved; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Painter& _painter;
        State _saved;
    };

    // `viewport` is where the screen lies among the target's pixels.
    Painter(Batch& batch, TextureCache& textures, const View& view, const Box& viewport);

    const View& GetView() const { return _view; }

    // Sets the local space: by its place in the world, by its place on the screen (reference pixels from the top
    // left, y down), or within the present one.
    void SetTransform(const Affine& toWorld) { _state.toPixels = _worldToPixels * toWorld; }
    void SetScreenTransform(const Affine& toScreen) { _state.toPixels = _screenToPixels * toScreen; }
    void Transform(const Affine& inner) { _state.toPixels = _state.toPixels * inner; }

    // That of the node being painted. It already includes its ancestors', so it replaces the one in force.
    void SetOpacity(float opacity) { _state.opacity = opacity; }

    // These add to what is already in force. A clip is upright on the screen: a turned box clips to its bounds.
    void Tint(Color color) { _state.tint = _state.tint * color; }
    void Fade(float alpha) { _state.tint.a *= alpha; }
    void Clip(const Box& box);

    // Whether what follows adds its light to the picture, as a glow does, or covers it.
    void SetAdditive(bool isAdditive) { _state.isAdditive = isAdditive; }

    bool IsVisible(const Box& box) const;

    void FillBox(const Box& box, Color color);

    // Stretches the sprite over the box.
    void DrawSprite(Sprite sprite, const Box& box, Color color = {});

    // `pixelSize` is the local length of one of the sprite's reference pixels. Borders that do not fit shrink; tiles
    // start at the bottom left.
    void DrawSliced(Sprite sprite, const Box& box, Color color = {}, float pixelSize = 1);
    void DrawTiled(Sprite sprite, const Box& box, Color color = {}, float pixelSize = 1);

    // Three vertices to a triangle: cut from a sprite, or in plain colour.
    void DrawTriangles(Sprite sprite, std::span<const Vertex> vertices);
    void FillTriangles(std::span<const Vertex> vertices);

    // Draws the text with the top left corner of its block at that point. The local space must be in reference pixels,
    // give or take some zoom: glyphs are made for up to four times the size of the screen's own.
    void DrawText(const TextLayout& text, Vec2 topLeft, const TextPaint& paint);

private:
    Vec2 PixelScale() const;
    void AddQuad(const ImageRegion& image, const Affine& toPixels, const Box& box, const Box& uv, Color color);
    void AddTriangles(const ImageRegion& image, std::span<const Vertex> vertices);
    Color Blended(Color color) const;

    Batch& _batch;
    TextureCache& _textures;
    View _view;
    Affine _screenToPixels;
    Affine _worldToPixels;
    State _state;
};

} // namespace fizz
