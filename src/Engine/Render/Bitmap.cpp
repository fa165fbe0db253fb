/*
 * Turns PNG bytes into premultiplied pixels and writes such pixels back to a PNG file, with SDL
 * surfaces as the go-between.
 */
#include "Engine/Render/Bitmap.h"

#include "Engine/Base/Owned.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

namespace fizz {
namespace {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

} // namespace

std::optional<Bitmap> Bitmap::FromPng(std::string_view bytes)
{
    const Surface loaded(IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1, "PNG"));
    // A failed load falls through as null, so the one check below covers both decoding and
    // conversion. The fixed format matches the layout that the premultiplying step reads.
    const Surface straight(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0) : nullptr);
    if (!straight) {
        return std::nullopt;
    }
    Bitmap bitmap(straight->w, straight->h);
    SDL_PremultiplyAlpha(bitmap.width, bitmap.height, SDL_PIXELFORMAT_ARGB8888, straight->pixels, straight->pitch,
                         SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), bitmap.width * 4);
    return bitmap;
}

void Bitmap::SavePng(const std::filesystem::path& path) const
{
    // The surface borrows the pixels instead of copying them, so they must outlive it; saving only
    // reads them, which permits the const_cast.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pixels.data()), width, height, 32,
                                                             width * 4, SDL_PIXELFORMAT_XRGB8888));
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        throw std::runtime_error(fmt::format("Cannot write {}: {}", path.string(), SDL_GetError()));
    }
}

} // namespace fizz
