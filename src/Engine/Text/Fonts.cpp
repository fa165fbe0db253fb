/*
 * Turns marked-up text into positioned glyphs with Pango and draws single glyphs into bitmaps with
 * Cairo. Shape breaks the text into lines at a fixed size, stacks them while scaling to the wanted
 * size, and then aligns them once the widest is known. Each glyph carries a number into the font
 * list that the backend fills during shaping, and Rasterize looks the font up by that number, so a
 * glyph has to be shaped before it can be drawn. Both scale from the shaping size, which keeps the
 * drawn glyphs in step with the measured lines.
 */
#include "Engine/Text/Fonts.h"

#include "Engine/Base/Owned.h"
#include "Engine/Text/Markup.h"
#include "Engine/Text/Typesetter.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

namespace fizz {
namespace {

template <class T>
using OwnedObject = Owned<T, g_object_unref>;

// Everything is shaped at one size, unhinted, and scaled from there: a font is loaded once, and a line breaks at the
// same word in a window of any size.
constexpr float ShapingSize = 100;

// The height of the type's capitals, in font sizes.
constexpr float CapHeight = 0.73f;

constexpr const char* MainFamily = "M PLUS 2";

// The main family's Han characters are the Japanese ones, so Chinese puts its own font first.
std::string FamiliesFor(std::string_view language)
{
    // Pango tries the families in the order listed. Any Chinese tag other than the three
    // traditional ones, such as zh-CN, gets the simplified font, and languages without a case of
    // their own get the Japanese one.
    const std::string main = MainFamily;
    if (language.starts_with("zh")) {
        const bool isTraditional = language == "zh-TW" || language == "zh-HK" || language == "zh-Hant";
        return (isTraditional ? "Noto Sans CJK TC," : "Noto Sans CJK SC,") + main + ",Noto Sans,Noto Sans Thai";
    }
    return main + ",Noto Sans,Noto Sans Thai," + (language == "ko" ? "Noto Sans CJK KR" : "Noto Sans CJK JP");
}

// Calls `visit` with the first byte and the end of every longest stretch of bytes that pass the test.
void ForEachStretch(const std::string& text, auto test, auto visit)
{
    // For "ab 12" and a test for anything but a space, this visits 0 to 2 and 3 to 5. Testing
    // single bytes works on UTF-8 because every byte of a longer character is 0x80 or above, so
    // none passes for a space or a letter.
    for (auto start = std::ranges::find_if(text, test); start != text.end();) {
        const auto end = std::find_if_not(start, text.end(), test);
        visit(size_t(start - text.begin()), size_t(end - text.begin()));
        start = std::find_if(end, text.end(), test);
    }
}

// Attribute ranges count bytes, as the spans do. The list takes over each attribute inserted, and
// the layout takes its own reference to the list, so the local one may go at the end.
void SetAttributes(PangoLayout* layout, const Markup& markup, std::string_view language)
{
    const Owned<PangoAttrList, pango_attr_list_unref> list(pango_attr_list_new());
    const auto add = [&](PangoAttribute* attribute, size_t start, size_t end) {
        attribute->start_index = guint(start);
        attribute->end_index = guint(end);
        pango_attr_list_insert(list.get(), attribute);
    };
    const std::string& text = markup.text;
    // Pango would otherwise add a hyphen where it breaks inside a word, a glyph that the text does
    // not contain.
    add(pango_attr_insert_hyphens_new(false), 0, text.size());
    add(pango_attr_language_new(pango_language_from_string(std::string(language).c_str())), 0, text.size());
    for (size_t i = 0; i < markup.spans.size(); ++i) {
        const Markup::Span& span = markup.spans[i];
        // A span reaches to the start of the next one, and the last to the end of the text.
        if (span.scale != 1) {
            add(pango_attr_scale_new(span.scale), span.start,
                i + 1 < markup.spans.size() ? markup.spans[i + 1].start : text.size());
        }
    }
    if (language.starts_with("zh")) {
        // Numbers and Latin letters look the same in every language.
        ForEachStretch(
            text, [](char byte) { return uint8_t(byte) < 0x80; },
            [&](size_t start, size_t end) { add(pango_attr_family_new(MainFamily), start, end); });
    } else if (language == "ko") {
        // Korean may break between any two syllables, but reads far better broken between words.
        ForEachStretch(
            text, [](char byte) { return byte != ' ' && byte != '\n'; },
            [&](size_t start, size_t end) { add(pango_attr_allow_breaks_new(false), start, end); });
    }
    pango_layout_set_attributes(layout, list.get());
}

bool StartsInsideWord(PangoLayout* layout, const PangoLayoutLine& line)
{
    const char* text = pango_layout_get_text(layout);
    // The line's start is a byte index, but the log attributes are counted by character, so it has
    // to be converted. A line that starts neither a paragraph nor at an allowed break was split
    // within a word.
    const glong character = g_utf8_pointer_to_offset(text, text + line.start_index);
    return !line.is_paragraph_start && !pango_layout_get_log_attrs_readonly(layout, nullptr)[character].is_line_break;
}

} // namespace

struct Fonts::Backend {
    struct Font {
        OwnedObject<PangoFont> handle;
        float size;
    };

    struct Line {
        size_t firstGlyph;
        float width = 0;
    };

    // The number is an index that glyphs carry on to Rasterize, so entries must not be removed or
    // reordered. The reference taken here keeps the font alive after its layout is gone. A span
    // with scale 0.5 gets a font of its own, of size 50 instead of 100.
    uint16_t FontNumber(PangoFont* font)
    {
        const auto found = std::ranges::find(fonts, font, [](const Font& known) { return known.handle.get(); });
        if (found != fonts.end()) {
            return uint16_t(found - fonts.begin());
        }
        const Owned<PangoFontDescription, pango_font_description_free> description(
            pango_font_describe_with_absolute_size(font));
        fonts.push_back({OwnedObject<PangoFont>(PANGO_FONT(g_object_ref(font))),
                         float(pango_font_description_get_size(description.get())) / PANGO_SCALE});
        return uint16_t(fonts.size() - 1);
    }

    OwnedObject<PangoLayout> BreakIntoLines(const Markup& markup, const TextFormat& format) const
    {
        const Owned<PangoFontDescription, pango_font_description_free> description(pango_font_description_new());
        pango_font_description_set_family(description.get(), FamiliesFor(format.language).c_str());
        pango_font_description_set_weight(description.get(), PANGO_WEIGHT_ULTRABOLD);
        pango_font_description_set_absolute_size(description.get(), ShapingSize * PANGO_SCALE);

        OwnedObject<PangoLayout> layout(pango_layout_new(context.get()));
        pango_layout_set_font_description(layout.get(), description.get());
        pango_layout_set_text(layout.get(), markup.text.data(), int(markup.text.size()));
        SetAttributes(layout.get(), markup, format.language);
        // Without a wrap width, lines end only at the text's own breaks.
        if (format.wrapWidth > 0) {
            // The slack lets a text be wrapped to its own measured width without breaking.
            const float width = (format.wrapWidth + 0.1f) / format.size * ShapingSize;
            // A wrap width of 200 at size 20 becomes 200.1 / 20 * 100 = 1000.5 at the shaping
            // size. The cap keeps the product with Pango's scale of 1024 within an int.
            pango_layout_set_width(layout.get(), int(std::min(width, 1e6f) * PANGO_SCALE));
            // Breaks inside a word only when the word does not fit on a line by itself.
            pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
        }
        return layout;
    }

    // Adds a line's glyphs under those that are there, from the left edge.
    Line AddLine(const PangoLayoutLine& source, const Markup& markup, const TextFormat& format, TextLayout& text)
    {
        // From Pango's units at the shaping size to the wanted size: at size 20, an advance of
        // 51200 becomes 10.
        const float unit = format.size / ShapingSize / PANGO_SCALE;
        Line line{text.glyphs.size()};
        // An empty line has no runs to measure, so it takes the height of the plain size instead
        // of none.
        float largest = source.runs ? 0 : format.size;
        for (const GSList* link = source.runs; link; link = link->next) {
            const auto& run = *static_cast<const PangoGlyphItem*>(link->data);
            for (int i = 0; i < run.glyphs->num_glyphs; ++i) {
                const PangoGlyphInfo& glyph = run.glyphs->glyphs[i];
                // A cluster's offset counts from its run and the run's from the text, so the sum
                // is the byte that the spans are looked up by.
                const Markup::Span& span = markup.SpanAt(run.item->offset + run.glyphs->log_clusters[i]);
                const float size = format.size * span.scale;
                // A missing glyph is only reported, not added, yet its width below still moves the
                // following glyphs along.
                if (glyph.glyph & PANGO_GLYPH_UNKNOWN_FLAG) {
                    text.hasMissingGlyphs = true;
                } else if (glyph.glyph != PANGO_GLYPH_EMPTY) {
                    const Vec2 offset = Vec2{glyph.geometry.x_offset, glyph.geometry.y_offset} * unit;
                    text.glyphs.push_back({FontNumber(run.item->analysis.font), glyph.glyph,
                                           Vec2{line.width, 0} + offset, size, span.color});
                }
                line.width += float(glyph.geometry.width) * unit;
                largest = std::max(largest, size);
            }
        }

        const float height = largest * Typesetter::LineHeight;
        const float top = text.size.y + (text.lineCount > 0 ? height * (format.lineSpacing - 1) : 0);
        // The baseline depends on the largest glyph of the line, so it is added once all are
        // known. With a largest size of 20 and a height of 30 it lies (30 + 14.6) / 2 = 22.3 below
        // the top, which leaves 7.7 both above and below the capitals.
        for (TextLayout::Glyph& glyph : text.glyphs | std::views::drop(line.firstGlyph)) {
            glyph.position.y += top + (height + largest * CapHeight) / 2;
        }
        text.size = {std::max(text.size.x, line.width), top + height};
        ++text.lineCount;
        return line;
    }

    // A new font map reads the system's font settings on a thread of its own, and that reading looks at the
    // environment, which must not change beside it. Read here first, they are only looked up there.
    bool isFontConfigRead = FcInit() == FcTrue;
    OwnedObject<PangoFontMap> map{pango_cairo_font_map_new()};
    // Members are built in the order of their declaration, so the map has to stay above the
    // context made from it.
    OwnedObject<PangoContext> context{pango_font_map_create_context(map.get())};
    std::vector<Font> fonts;
};

Fonts::Fonts() : _backend(std::make_unique<Backend>())
{
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    // Hinting and rounding would fit the advances to whole pixels at the shaping size, and widths
    // scaled from there would be off.
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(_backend->context.get(), options.get());
    pango_context_set_round_glyph_positions(_backend->context.get(), false);
}

Fonts::~Fonts() = default;

TextLayout Fonts::Shape(const Markup& markup, const TextFormat& format)
{
    const OwnedObject<PangoLayout> layout = _backend->BreakIntoLines(markup, format);
    // AddLine counts the lines and stacks each under the height so far, so the count starts at 0
    // and the lines are added in order.
    TextLayout text{.lineCount = 0, .fontSize = format.size};
    std::vector<Backend::Line> lines;
    for (const GSList* link = pango_layout_get_lines_readonly(layout.get()); link; link = link->next) {
        const auto& line = *static_cast<const PangoLayoutLine*>(link->data);
        lines.push_back(_backend->AddLine(line, markup, format, text));
        text.hasBrokenWord |= StartsInsideWord(layout.get(), line);
    }

    // Lines are aligned within the widest line, not the wrap width: beside one of 100, a line of
    // 60 moves by 20 when centred and by 40 when set right.
    const float share = format.align == TextAlign::Left ? 0 : format.align == TextAlign::Centre ? 0.5f : 1;
    for (size_t line = 0; line < lines.size(); ++line) {
        const size_t end = line + 1 < lines.size() ? lines[line + 1].firstGlyph : text.glyphs.size();
        for (size_t i = lines[line].firstGlyph; i < end; ++i) {
            text.glyphs[i].position.x += (text.size.x - lines[line].width) * share;
        }
    }
    return text;
}

GlyphBitmap Fonts::Rasterize(const GlyphShape& shape) const
{
    // Throws when the number did not come from a glyph shaped by this object.
    const Backend::Font& font = _backend->fonts.at(shape.font);
    cairo_scaled_font_t* face = pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font.handle.get()));
    const cairo_glyph_t glyph{shape.index, 0, 0};
    cairo_text_extents_t ink;
    cairo_scaled_font_glyph_extents(face, &glyph, 1, &ink);
    // Divides by the font's own size, not the shaping size: a half-scale span in text of size 30
    // gives 15 / 50, the same 0.3 as its neighbours' 30 / 100.
    const float scale = shape.size / font.size;
    // A space, for one, has no ink and yields an empty bitmap.
    if (ink.width <= 0 || ink.height <= 0 || scale <= 0) {
        return {};
    }

    const Vec2 inkCorner = Vec2{ink.x_bearing, ink.y_bearing} * scale + Vec2{shape.shift, 0};
    const Box box = Box{inkCorner, inkCorner + Vec2{ink.width, ink.height} * scale}.Grown(shape.outline + 1);
    // Whole pixels that cover the box: from -0.7 to 15.6, the corner is -1 and the width 17.
    const Vec2 corner = glm::floor(box.min);
    const Vec2 size = glm::ceil(box.max) - corner;
    Bitmap bitmap(int(size.x), int(size.y));

    using Context = Owned<cairo_t, cairo_destroy>;
    // Cairo draws straight into the bitmap's pixels, so the bitmap must neither move nor go while
    // the surface is in use.
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<uint8_t*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32,
                                            bitmap.width, bitmap.height, bitmap.width * 4));

    // The outline is taken at the shaping size and scaled as a path, so no font is loaded for the size on screen.
    const Context context(cairo_create(surface.get()));
    cairo_t* pen = context.get();
    cairo_set_scaled_font(pen, face);
    cairo_glyph_path(pen, &glyph, 1);
    const Owned<cairo_path_t, cairo_path_destroy> path(cairo_copy_path(pen));
    // A path already laid down ignores later transformations, so the copy is appended again after
    // scaling. Without this clearing the unscaled shape would be filled as well.
    cairo_new_path(pen);
    // Comes before the scaling, so that the shift and the corner count in pixels of the bitmap.
    cairo_translate(pen, shape.shift - corner.x, -corner.y);
    cairo_scale(pen, scale, scale);
    cairo_append_path(pen, path.get());

    cairo_set_source_rgb(pen, 1, 1, 1);
    // Keeps the path for the outline's stroke.
    cairo_fill_preserve(pen);
    if (shape.outline > 0) {
        // The pen's width is scaled too, and half of the stroke falls inside the glyph: an outline
        // of 2 at scale 0.3 needs 13.3 units, which is 4 pixels, 2 of them outside.
        cairo_set_line_width(pen, 2 * shape.outline / scale);
        cairo_set_line_join(pen, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(pen);
    }
    // Completes any pending drawing and lets go of the pixels before they are moved out; the
    // surface itself is destroyed only after that.
    cairo_surface_finish(surface.get());
    return {std::move(bitmap), corner};
}

} // namespace fizz
