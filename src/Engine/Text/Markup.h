#pragma once

#include "Engine/Base/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fizz {

// A text with its colour and size tags taken out. Anything else in angle brackets is ordinary text.
struct Markup {
    // A style, in force from a byte of the text up to the next span.
    struct Span {
        size_t start = 0;
        std::optional<Color> color;
        float scale = 1;
    };

    std::string text;
    std::vector<Span> spans{Span{}};

    // `fontSize` is the size against which <size=24> counts.
    static Markup Parse(std::string_view source, float fontSize = 1);

    const Span& SpanAt(size_t byte) const;
};

// The text between the tags of that colour.
std::string Colored(std::string_view text, Color color);

} // namespace fizz
