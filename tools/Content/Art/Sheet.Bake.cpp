/*
 * Draws a symbol's document with librsvg on a cairo surface and returns it encoded as a PNG. Each
 * call makes a surface, context and handle of its own, so calls on several threads share nothing
 * that they change.
 */
#include "Content/Art/Sheet.h"

#include "Engine/Base/Owned.h"

#include <librsvg/rsvg.h>

namespace fizz::art {
namespace {

const guint8* Bytes(const std::string& text)
{
    return reinterpret_cast<const guint8*>(text.data());
}

// Cairo calls this with one piece of the PNG after another; `png` is the string that Bake passes
// along.
cairo_status_t Append(void* png, const unsigned char* bytes, unsigned length)
{
    static_cast<std::string*>(png)->append(reinterpret_cast<const char*>(bytes), length);
    return CAIRO_STATUS_SUCCESS;
}

} // namespace

std::string Bake(const Symbol& symbol, const std::string& style, float scale)
{
    // The picture is stretched to whole pixels, so that its edges are the sprite's edges and tiles meet exactly.
    const Vec2 size = glm::max(glm::round(symbol.info.size * scale), Vec2{1});
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(size.x), int(size.y)));
    const Owned<cairo_t, cairo_destroy> context(cairo_create(surface.get()));
    // A sprite of 33 by 10 at scale 0.75 would be 24.75 by 7.5, so surface and viewport are both
    // 25 by 8.
    const RsvgRectangle viewport{0, 0, size.x, size.y};

    GError* failure = nullptr;
    const Owned<RsvgHandle, g_object_unref> svg(
        rsvg_handle_new_from_data(Bytes(symbol.document), symbol.document.size(), &failure));
    // Stops at the first call that fails, so `failure` is set at most once.
    if (!svg || !rsvg_handle_set_stylesheet(svg.get(), Bytes(style), style.size(), &failure) ||
        !rsvg_handle_render_document(svg.get(), context.get(), &viewport, &failure)) {
        const Owned<GError, g_error_free> error(failure);
        throw ArtError(symbol.info.name + ": " + (error ? error->message : "it cannot be drawn"));
    }

    std::string png;
    if (cairo_surface_write_to_png_stream(surface.get(), Append, &png) != CAIRO_STATUS_SUCCESS) {
        throw ArtError(symbol.info.name + ": it cannot be encoded");
    }
    return png;
}

} // namespace fizz::art
