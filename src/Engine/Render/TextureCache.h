#pragma once

#include "Engine/Render/Bitmap.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Text/Fonts.h"

#include <map>
#include <memory>

struct SDL_Renderer;
struct SDL_Texture;

namespace fizz {

class Batch;

// Where an image lies in a texture; uv.min is its top left corner. Without a texture there is nothing to draw.
struct ImageRegion {
    SDL_Texture* texture = nullptr;
    Box uv;
};

// Brings sprites and glyphs to the graphics device when they are first drawn. They all go on one page, whatever their
// atlas and scale, so that a frame is one batch and memory holds only what has been seen. When the page is full it is
// started afresh. Large pictures get a texture each, for as long as they are drawn.
//
// A region is good until the next one is asked for.
class TextureCache {
public:
    struct Glyph {
        ImageRegion image;
        // The image's pixels around the pen, y down.
        Box box;
    };

    TextureCache(SDL_Renderer& device, Batch& batch);
    ~TextureCache();

    // Between frames: sizes the page for a screen of that many pixels to the reference pixel, and releases pictures.
    void BeginFrame(float screenScale);

    // The sprite at the smallest baked scale that is sharp at that many pixels to the reference pixel.
    ImageRegion SpriteImage(Sprite sprite, float scale);
    Glyph GlyphImage(const GlyphShape& shape);
    ImageRegion White();

    size_t PictureCount() const { return _pictures.size(); }

private:
    struct Packer;
    struct DestroyTexture {
        void operator()(SDL_Texture* texture) const;
    };
    using Texture = std::unique_ptr<SDL_Texture, DestroyTexture>;
    using SpriteKey = std::pair<const SpriteInfo*, size_t>;

    struct Picture {
        Texture texture;
        int idleFrames = 0;
    };

    Texture NewTexture(int width, int height);
    ImageRegion AddPicture(const SpriteKey& key, const Bitmap& bitmap);
    ImageRegion AddToPage(const Bitmap& bitmap, bool isTile = false);
    void ClearPage();

    SDL_Renderer& _device;
    Batch& _batch;
    int _largestSide;
    int _pageSide = 0;
    Texture _page;
    std::unique_ptr<Packer> _packer;

    std::map<SpriteKey, ImageRegion> _sprites;
    std::map<GlyphShape, Glyph> _glyphs;
    std::optional<ImageRegion> _white;
    std::map<SpriteKey, Picture> _pictures;
};

} // namespace fizz
