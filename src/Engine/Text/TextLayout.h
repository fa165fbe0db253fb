#pragma once

#include "Engine/Base/Math.h"

#include <optional>
#include <string>
#include <vector>

namespace fizz {

enum class TextAlign { Left, Centre, Right };

// All that decides where a text's letters go. Colour and outline are given when it is drawn.
struct TextFormat {
    float size = 28;
    // Lines are broken to stay within this width; with 0, only at line feeds.
    float wrapWidth = 0;
    // How the lines stand within the block, which is as wide as the longest of them.
    TextAlign align = TextAlign::Left;
    float lineSpacing = 1;
    // Whether <color=#RRGGBB[AA]>, <size=24> and <size=80%> with their closing tags are obeyed, or shown as they are.
    bool hasMarkup = true;
    // A tag such as "ja" or "zh-TW", which picks the forms of Han characters; empty for the typesetter's language.
    std::string language;

    bool operator==(const TextFormat&) const = default;
};

// A text set in lines, ready to be measured or drawn.
struct TextLayout {
    struct Glyph {
        uint16_t font = 0;
        uint32_t index = 0;
        // On the baseline, from the block's top left corner, y down.
        Vec2 position{0};
        float size = 0;
        std::optional<Color> color;
    };

    // A line is as high in every script, and its capitals stand in its middle. An empty text has one empty line.
    Vec2 size{0};
    int lineCount = 1;
    float fontSize = 0;

    // A character that no font has.
    bool hasMissingGlyphs = false;
    // A word that was too long for a line of its own.
    bool hasBrokenWord = false;

    std::vector<Glyph> glyphs;

    bool Fits(Vec2 box) const { return size.x <= box.x + 0.5f && size.y <= box.y + 0.5f; }
};

} // namespace fizz
