/*
 * Turns text into shared, immutable layouts at a given size, or at the largest size that fits a
 * box. Layout and LayoutToFit both go through LayoutScaled, which puts short numbers together from
 * single characters and looks other texts up in a cache of two generations. On a miss the text is
 * made valid UTF-8, parsed for markup and shaped by Fonts. A change of language empties the cache
 * and raises the version.
 */
#include "Engine/Text/Typesetter.h"

#include "Engine/Engine.h"
#include "Engine/Text/Fonts.h"
#include "Engine/Text/Markup.h"

#include <glib.h>

#include <algorithm>

namespace fizz {
namespace {

constexpr size_t RecentLayouts = 1024;

// An amount, a count or a time, such as "12.4A", "7 / 20" or "1h 05m". These change all the time and need no shaping.
bool IsNumber(std::string_view text)
{
    constexpr size_t LongestNumber = 24;
    constexpr std::string_view Signs = " .,:/%+-";
    const auto digits = std::ranges::count_if(text, [](char c) { return g_ascii_isdigit(c); });
    const auto letters = std::ranges::count_if(text, [](char c) { return g_ascii_isalpha(c); });
    const auto signs = std::ranges::count_if(text, [&](char c) { return Signs.find(c) != Signs.npos; });
    // "1h 05m" has 3 digits, 2 letters and 1 sign, which add up to its 6 bytes. Angle brackets,
    // line feeds and bytes beyond ASCII count as none of these, so tagged or multi-line text never
    // passes.
    return text.size() > 1 && text.size() <= LongestNumber && digits > 0 && digits >= letters &&
           digits + letters + signs == std::ssize(text);
}

// A name or a mail from outside may be broken UTF-8.
std::string ValidText(std::string_view text)
{
    // The length is passed because a view need not end in a zero; an empty view may even hold a
    // null pointer.
    const std::unique_ptr<char, decltype(&g_free)> valid(
        g_utf8_make_valid(text.empty() ? "" : text.data(), std::ssize(text)), g_free);
    return valid.get();
}

std::string CacheKey(std::string_view text, const TextFormat& format, float scale)
{
    // A new format field that affects the layout must be added here, or texts that differ in it
    // would share an entry. Size and scale stay apart because sizes in markup depend on both.
    const float numbers[] = {format.size,         format.wrapWidth,        format.lineSpacing,
                             float(format.align), float(format.hasMarkup), scale};
    std::string key(reinterpret_cast<const char*>(numbers), sizeof numbers);
    return key.append(format.language).append(":").append(text);
}

} // namespace

Typesetter::Typesetter() : _fonts(std::make_unique<Fonts>()) {}

Typesetter::~Typesetter() = default;

Typesetter& Typesetter::Get()
{
    return Engine::Get().Shared<Typesetter>();
}

void Typesetter::SetLanguage(std::string tag)
{
    if (tag != _language) {
        _language = std::move(tag);
        // Keys hold the language as the format gives it, often empty, so old entries would still
        // match after the change. The characters of numbers can stay, as they are always set in
        // "en".
        _recent.clear();
        _older.clear();
        ++_version;
    }
}

std::shared_ptr<const TextLayout> Typesetter::Layout(std::string_view text, const TextFormat& format)
{
    return LayoutScaled(text, format, 1);
}

std::shared_ptr<const TextLayout> Typesetter::LayoutToFit(std::string_view text, TextFormat format, Vec2 box,
                                                          float minSize)
{
    const auto layoutAt = [&](float size) { return LayoutScaled(text, format, size / format.size); };
    const auto fits = [&](const TextLayout& layout) { return layout.Fits(box) && !layout.hasBrokenWord; };

    std::shared_ptr<const TextLayout> best = Layout(text, format);
    if (fits(*best) || minSize >= format.size) {
        return best;
    }
    // Whole sizes only, so that shrunken texts share their glyphs.
    best = nullptr;
    // A binary search, which takes it that whatever fits at one size fits at the smaller ones.
    // From 28 down to 12 it searches 13 to 27, starting at 20: a fit moves on to 21 to 27, a miss
    // to 13 to 19.
    for (int low = int(minSize) + 1, high = int(std::ceil(format.size)) - 1; low <= high;) {
        const int middle = (low + high) / 2;
        if (auto layout = layoutAt(float(middle)); fits(*layout)) {
            best = std::move(layout);
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    // The last resort is returned without a check, so it may still overflow the box.
    return best ? best : layoutAt(minSize);
}

// `scale` shrinks the sizes given in markup along with the format's.
std::shared_ptr<const TextLayout> Typesetter::LayoutScaled(std::string_view text, const TextFormat& format, float scale)
{
    TextFormat scaled = format;
    scaled.size = std::max(format.size * scale, 1.f);
    if (scaled.language.empty()) {
        scaled.language = _language;
    }
    if (IsNumber(text)) {
        auto number = std::make_shared<const TextLayout>(Assemble(text, scaled));
        // An assembled number is a single line; one that is too wide goes on to be shaped, where
        // it can be broken.
        if (format.wrapWidth <= 0 || number->size.x <= format.wrapWidth) {
            return number;
        }
    }

    std::string key = CacheKey(text, format, scale);
    if (const auto found = _recent.find(key); found != _recent.end()) {
        return found->second;
    }
    std::shared_ptr<const TextLayout> layout;
    if (const auto found = _older.find(key); found != _older.end()) {
        layout = found->second;
    } else {
        const std::string valid = ValidText(text);
        // Parsing takes the unscaled size: <size=24> in a format of 28 gives 0.86, which at a
        // scale of 0.5 applies to 14 and makes 12.
        const Markup markup = format.hasMarkup ? Markup::Parse(valid, format.size) : Markup{valid};
        layout = std::make_shared<const TextLayout>(_fonts->Shape(markup, scaled));
    }
    if (_recent.size() >= RecentLayouts) {
        // The layout is already in hand here, so replacing the older generation cannot lose it.
        // Each generation holds at most 1024 entries, and one found among the older moves back to
        // the recent.
        _older = std::exchange(_recent, {});
    }
    return _recent[std::move(key)] = std::move(layout);
}

TextLayout Typesetter::Assemble(std::string_view number, const TextFormat& format)
{
    TextLayout layout{.size = {0, format.size * LineHeight}, .fontSize = format.size};
    layout.glyphs.reserve(number.size());
    for (const char character : number) {
        auto [known, isNew] = _characters.try_emplace(character);
        if (isNew) {
            // At size 1 the positions and widths serve as factors: a character 0.6 wide moves the
            // pen by 12 pixels at size 20. Being shaped alone, characters get no kerning between
            // them.
            known->second = _fonts->Shape({std::string(1, character)}, {.size = 1, .language = "en"});
        }
        for (const TextLayout::Glyph& glyph : known->second.glyphs) {
            layout.glyphs.push_back(
                {glyph.font, glyph.index, Vec2{layout.size.x, 0} + glyph.position * format.size, format.size, {}});
        }
        layout.size.x += known->second.size.x * format.size;
    }
    return layout;
}

} // namespace fizz
