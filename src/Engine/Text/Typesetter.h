#pragma once

#include "Engine/Text/TextLayout.h"

#include <memory>
#include <string_view>
#include <unordered_map>

namespace fizz {

class Fonts;

// Sets texts in any of the game's scripts. It needs no renderer, and its results do not depend on the window's size.
// Layouts are cached, and a number is put together from glyphs that are already known.
class Typesetter {
public:
    // The height of a line, in font sizes.
    static constexpr float LineHeight = 1.25f;

    Typesetter();
    ~Typesetter();
    static Typesetter& Get();

    // The language of texts that name none. Whoever keeps a layout makes it again when the version has changed.
    void SetLanguage(std::string tag);
    const std::string& Language() const { return _language; }
    uint32_t Version() const { return _version; }

    std::shared_ptr<const TextLayout> Layout(std::string_view text, const TextFormat& format);
    Vec2 Measure(std::string_view text, const TextFormat& format) { return Layout(text, format)->size; }

    // The layout at the largest size, from the format's down to `minSize`, that fits the box without breaking a word;
    // the one at `minSize` when none does.
    std::shared_ptr<const TextLayout> LayoutToFit(std::string_view text, TextFormat format, Vec2 box, float minSize);

    Fonts& fonts() { return *_fonts; }

private:
    using Cache = std::unordered_map<std::string, std::shared_ptr<const TextLayout>>;

    std::shared_ptr<const TextLayout> LayoutScaled(std::string_view text, const TextFormat& format, float scale);
    TextLayout Assemble(std::string_view number, const TextFormat& format);

    std::unique_ptr<Fonts> _fonts;
    std::string _language = "en";
    uint32_t _version = 0;

    // When the recent layouts grow too many they become the older ones, and what was not asked for since is dropped.
    Cache _recent;
    Cache _older;

    // The characters of numbers, each set by itself at size 1.
    std::unordered_map<char, TextLayout> _characters;
};

} // namespace fizz
