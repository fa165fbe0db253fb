/*
 * Splits a tagged string into plain text and a list of styles by byte offset. Parse hands what
 * stands between angle brackets to OpenTags, whose two stacks hold the colours and scales in
 * force; their tops go into a new span. Colored writes a colour tag that Parse can read back.
 */
#include "Engine/Text/Markup.h"

#include "Engine/Base/Parse.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace fizz {
namespace {

std::optional<float> ParseScale(std::string_view text, float fontSize)
{
    constexpr float LargestScale = 20;
    float value = 0;
    const char* end = text.data() + text.size();
    // What follows the number is its unit. With font size 28, "24" gives 24 / 28 = 0.86 and "80%"
    // gives 0.8. Text without a number leaves the value at 0 and is refused.
    const std::string_view unit(std::from_chars(text.data(), end, value).ptr, end);
    if (!(value > 0) || (!unit.empty() && unit != "%")) {
        return std::nullopt;
    }
    return std::min(value / (unit.empty() ? fontSize : 100), LargestScale);
}

// The tags that are open at a point of the text.
struct OpenTags {
    std::vector<std::optional<Color>> colors{std::nullopt};
    std::vector<float> scales{1};

    // False for what is no tag of ours.
    bool Apply(std::string_view written, float fontSize)
    {
        std::string lowered(written);
        std::ranges::transform(lowered, lowered.begin(), [](unsigned char letter) { return std::tolower(letter); });
        const std::string_view tag = lowered;

        constexpr std::string_view ColorTag = "color=#";
        constexpr std::string_view SizeTag = "size=";
        if (tag == "/color") {
            // The bottom entry is the default and stays, so a stray closing tag is taken out of
            // the text without emptying the stack.
            colors.resize(std::max<size_t>(colors.size() - 1, 1));
            return true;
        }
        if (tag == "/size") {
            scales.resize(std::max<size_t>(scales.size() - 1, 1));
            return true;
        }
        if (const auto color = tag.starts_with(ColorTag) ? ParseColor(tag.substr(ColorTag.size())) : std::nullopt) {
            colors.push_back(color);
            return true;
        }
        if (const auto scale =
                tag.starts_with(SizeTag) ? ParseScale(tag.substr(SizeTag.size()), fontSize) : std::nullopt) {
            scales.push_back(*scale);
            return true;
        }
        return false;
    }
};

} // namespace

Markup Markup::Parse(std::string_view source, float fontSize)
{
    Markup markup;
    OpenTags open;
    for (size_t i = 0; i < source.size(); ++i) {
        const size_t close = source[i] == '<' ? source.find('>', i) : std::string_view::npos;
        // When this is no tag, the bracket alone is copied and the scan goes on behind it, so in
        // "a < b<size=9>" the tag is still found.
        if (close != std::string_view::npos && open.Apply(source.substr(i + 1, close - i - 1), fontSize)) {
            markup.spans.push_back({markup.text.size(), open.colors.back(), open.scales.back()});
            i = close;
        } else {
            markup.text += source[i];
        }
    }
    return markup;
}

const Markup::Span& Markup::SpanAt(size_t byte) const
{
    // Adjacent tags make spans with the same start; the last of them has the whole style. The
    // first span starts at 0, so there is one to step back to.
    return *std::prev(std::ranges::upper_bound(spans, byte, {}, &Span::start));
}

std::string Colored(std::string_view text, Color color)
{
    const auto byte = [](float channel) { return std::lround(channel * 255); };
    return fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color>", byte(color.r), byte(color.g), byte(color.b), text);
}

} // namespace fizz
