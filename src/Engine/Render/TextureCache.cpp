/*
 * Uploads sprites, glyphs and a white dot to one shared page, and large pictures to textures of
 * their own, and remembers where each went. A request looks in the maps first; on a miss the
 * bitmap is made, padded, placed by the packer and copied to the page. When there is no room,
 * ClearPage empties the maps of the page and filling starts again. BeginFrame has to come before
 * the first request, because until then the page has a side of 0 and nothing fits on it.
 */
#include "Engine/Render/TextureCache.h"

#include "Engine/Render/Batch.h"
#include "Engine/Render/SpriteLibrary.h"
#include "Engine/Text/Typesetter.h"

#include <SDL.h>
#include <fmt/format.h>

#define STBRP_STATIC
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>

namespace fizz {
namespace {

// Room for several screenfuls of different images, at the reference size and on a screen much larger than that.
constexpr int SmallPage = 3000;
constexpr int LargePage = 4096;
constexpr float LargeScreenScale = 1.1f;

constexpr int PictureIdleFrames = 120;
constexpr Box WholeTexture{{0, 0}, {1, 1}};

// A little magnification does not show, and spares whatever bounces or breathes from changing scale all the time.
constexpr float AllowedMagnification = 1.1f;

// Takes the first level that need not be magnified by more than the allowance, which relies on
// ArtScales rising. Were the scales 1 and 2, a scale of 1.05 would take level 0 and 1.2 level 1.
// Beyond the last scale the last level serves.
size_t LevelFor(float scale)
{
    size_t level = 0;
    while (level + 1 < ArtScales.size() && ArtScales[level] * AllowedMagnification < scale) {
        ++level;
    }
    return level;
}

// Filtering reads one pixel beyond an image's edge. There it must find the edge again, or a tile's opposite edge.
Bitmap Padded(const Bitmap& bitmap, bool isTile)
{
    // For a count of 4, index -1 gives 3 in a tile and 0 otherwise, while index 4 gives 0 in a
    // tile and 3 otherwise.
    const auto source = [isTile](int i, int count) {
        return isTile ? (i + count) % count : std::clamp(i, 0, count - 1);
    };
    Bitmap padded(bitmap.width + 2, bitmap.height + 2);
    // The rows of padding above and below go through the same steps, which fills the corners too.
    for (int y = 0; y < padded.height; ++y) {
        const int row = source(y - 1, bitmap.height);
        std::copy_n(&bitmap.pixels[size_t(row) * bitmap.width], bitmap.width, &padded.At(1, y));
        padded.At(0, y) = bitmap.At(source(-1, bitmap.width), row);
        padded.At(padded.width - 1, y) = bitmap.At(source(bitmap.width, bitmap.width), row);
    }
    return padded;
}

} // namespace

struct TextureCache::Packer {
    // With as many nodes as the page is wide, stb_rect_pack need not round widths up. The context
    // points into nodes and into itself, so a Packer must stay where it was made.
    explicit Packer(int side) : nodes(side) { stbrp_init_target(&context, side, side, nodes.data(), side); }

    std::optional<SDL_Rect> Place(int width, int height)
    {
        stbrp_rect rect{.w = width, .h = height};
        if (!stbrp_pack_rects(&context, &rect, 1)) {
            return std::nullopt;
        }
        return SDL_Rect{rect.x, rect.y, width, height};
    }

    std::vector<stbrp_node> nodes;
    stbrp_context context;
};

void TextureCache::DestroyTexture::operator()(SDL_Texture* texture) const
{
    SDL_DestroyTexture(texture);
}

TextureCache::TextureCache(SDL_Renderer& device, Batch& batch) : _device(device), _batch(batch)
{
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&device, &info);
    _largestSide = std::min(info.max_texture_width, info.max_texture_height);
}

TextureCache::~TextureCache() = default;

void TextureCache::BeginFrame(float screenScale)
{
    const int side = std::min(screenScale > LargeScreenScale ? LargePage : SmallPage, _largestSide);
    // The page only grows: after a move to a smaller screen the larger one is kept.
    if (side > _pageSide) {
        _pageSide = side;
        _page = NewTexture(side, side);
        ClearPage();
    }
    for (auto& [key, picture] : _pictures) {
        ++picture.idleFrames;
    }
    // A request sets the count back to 0, so a picture goes at the 121st BeginFrame after its last
    // use.
    std::erase_if(_pictures, [](const auto& entry) { return entry.second.idleFrames > PictureIdleFrames; });
}

ImageRegion TextureCache::SpriteImage(Sprite sprite, float scale)
{
    const SpriteKey key{&sprite.Info(), LevelFor(scale)};
    if (const auto found = _sprites.find(key); found != _sprites.end()) {
        return found->second;
    }
    if (const auto found = _pictures.find(key); found != _pictures.end()) {
        found->second.idleFrames = 0;
        return {found->second.texture.get(), WholeTexture};
    }

    const Bitmap bitmap = sprite.ReadImage(key.second);
    // On a page of 3000, an image with a side above 1500 gets its own texture, as it would crowd
    // out the rest.
    const bool isPicture =
        sprite.Atlas() == SpriteLibrary::PictureAtlas || std::max(bitmap.width, bitmap.height) > _pageSide / 2;
    if (isPicture && !bitmap.pixels.empty()) {
        return AddPicture(key, bitmap);
    }
    const ImageRegion region = AddToPage(bitmap, sprite.Info().isTile);
    // Stored only now, since AddToPage may have cleared _sprites. An empty region is kept as well,
    // which spares reading the image again until the page is cleared.
    return _sprites[key] = region;
}

TextureCache::Glyph TextureCache::GlyphImage(const GlyphShape& shape)
{
    if (const auto found = _glyphs.find(shape); found != _glyphs.end()) {
        return found->second;
    }
    const GlyphBitmap drawn = Typesetter::Get().fonts().Rasterize(shape);
    const Glyph glyph{AddToPage(drawn.bitmap),
                      {drawn.corner, drawn.corner + Vec2{drawn.bitmap.width, drawn.bitmap.height}}};
    return _glyphs[shape] = glyph;
}

ImageRegion TextureCache::White()
{
    if (!_white) {
        Bitmap dot(1, 1);
        // The padding repeats the dot, so filtering around it finds nothing but white.
        dot.At(0, 0) = 0xffffffff;
        _white = AddToPage(dot);
    }
    return *_white;
}

TextureCache::Texture TextureCache::NewTexture(int width, int height)
{
    // The source is added whole, so its colours must already be multiplied by alpha. A white of
    // alpha 0.5 is stored as 0.5, and over white gives 0.5 + 1 * 0.5 = 1.
    const SDL_BlendMode premultiplied =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    Texture texture(SDL_CreateTexture(&_device, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height));
    if (!texture || SDL_SetTextureBlendMode(texture.get(), premultiplied) != 0) {
        throw std::runtime_error(fmt::format("Cannot make a texture of {}x{}: {}", width, height, SDL_GetError()));
    }
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

ImageRegion TextureCache::AddPicture(const SpriteKey& key, const Bitmap& bitmap)
{
    Texture texture = NewTexture(bitmap.width, bitmap.height);
    SDL_UpdateTexture(texture.get(), nullptr, bitmap.pixels.data(), bitmap.width * 4);
    const ImageRegion region{texture.get(), WholeTexture};
    _pictures.emplace(key, Picture{std::move(texture)});
    return region;
}

ImageRegion TextureCache::AddToPage(const Bitmap& bitmap, bool isTile)
{
    // What passes this test fits on an empty page with its padding, so the second Place below
    // succeeds.
    if (bitmap.pixels.empty() || std::max(bitmap.width, bitmap.height) + 2 > _pageSide) {
        return {};
    }
    const Bitmap padded = Padded(bitmap, isTile);
    std::optional<SDL_Rect> place = _packer->Place(padded.width, padded.height);
    if (!place) {
        ClearPage();
        place = _packer->Place(padded.width, padded.height);
    }
    SDL_UpdateTexture(_page.get(), &place.value(), padded.pixels.data(), padded.width * 4);
    // The region leaves out the padding: an image 10 wide, placed at 0 on a page of 3000, has u
    // from 1/3000 to 11/3000.
    const Vec2 corner{place->x + 1, place->y + 1};
    return {_page.get(), {corner / float(_pageSide), (corner + Vec2{bitmap.width, bitmap.height}) / float(_pageSide)}};
}

// What the batch holds is drawn first, while its images are still there.
void TextureCache::ClearPage()
{
    _batch.Flush();
    // The new packer gives the same places out again, so every region on the page has to be
    // forgotten with the old one. Pictures stay, having their own textures.
    _packer = std::make_unique<Packer>(_pageSide);
    _sprites.clear();
    _glyphs.clear();
    _white.reset();
}

} // namespace fizz
