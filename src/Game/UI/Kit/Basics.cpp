/*
 * Builds the plain nodes, texts and pictures that larger widgets are made of. Area adds a child
 * with a Rect; AddLabel and Background then give it a text or an image. Size, flex and place in a
 * layout live in the Rect's SizeRule, so the order of calls matters: Fill replaces that rule,
 * while Pin, Resize and Grow edit it. The parent's LineLayout is read while a child is made, so it
 * must be there first.
 */
#include "Game/UI/Kit/Basics.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Widgets/Layout.h"
#include "Game/UI/Common/LocalizedText.h"

namespace fizz::kit {
namespace {

constexpr float SmallestFont = 12;
constexpr float OutlineShare = 0.12f; // Of the font size.
constexpr float ShortestBar = 120;

// A node with no LineLayout counts as no row, so a grid or bare area is treated like a column.
bool IsRow(Piece piece)
{
    const auto* line = piece.node().Get<LineLayout>();
    return line && line->IsRow();
}

// Hands back an edited copy, so the fields that the change leaves alone keep their values.
template <class F>
void ChangeRule(Rect& rect, F change)
{
    SizeRule rule = rect.Rule();
    change(rule);
    rect.SetRule(rule);
}

fizz::Label& AddLabel(Piece parent, const Words& words, const LabelOptions& options, int maxLines)
{
    const Vec2 usualAlign = options.flex > 0 && IsRow(parent) ? Anchor::Left : detail::InheritedAlign(parent);
    Node& node = Area(parent, options.name, options.size, options.flex);
    // A font of 40 may shrink to 18; one of 20 stops at 12, since 45% of it would be 9.
    auto& label =
        node.Add<fizz::Label>(words.literal, LabelStyle{
                                                 .size = options.font,
                                                 .minSize = std::max(options.font * 0.45f, SmallestFont),
                                                 .maxLines = maxLines,
                                                 .align = options.align.value_or(usualAlign),
                                                 .outline = options.outlined ? options.font * OutlineShare : 0,
                                             });
    label.color = options.color.value_or(options.outlined ? color::White : color::Ink);
    label.outlineColor = color::Ink;
    if (words.id != 0) {
        node.Add<LocalizedText>(words.id);
    }
    return label;
}

Image& Turning(Image& image, float seconds)
{
    // The turn ends at the angle where it began and runs at an even speed, so the loop shows no
    // jump.
    const Track turn{"", Channel::Turn, {{0, 0}, {seconds, -360, Ease::Linear}}};
    image.node().Add<Animator>(Clip{.seconds = seconds, .loops = true, .tracks = {turn}}).timeBase = TimeBase::Real;
    return image;
}

} // namespace

Node& Area(Piece parent, std::string name, Vec2 size, float flex)
{
    auto& rect = parent.node().AddChild(std::move(name)).Add<Rect>();
    // Replaces the whole rule, so it must come before Resize: a size of {0, 52} then fixes the
    // height and leaves the width stretching.
    rect.SetRule({.width = Sizing::Stretch, .height = Sizing::Stretch, .flex = flex});
    detail::Resize(rect, size);
    return rect.node();
}

Node& Layer(Piece parent, std::string name)
{
    return Fill(Area(parent, std::move(name)));
}

Node& Spacer(Piece parent, float pixels)
{
    return Area(parent, "Spacer", IsRow(parent) ? Vec2{pixels, 0} : Vec2{0, pixels}, pixels > 0 ? 0 : 1);
}

void detail::Pin(Rect& rect, Vec2 anchor, Vec2 pivot, Vec2 offset)
{
    ChangeRule(rect, [](SizeRule& rule) { rule.ignoresLayout = true; });
    rect.SetAnchor(anchor);
    rect.SetPivot(pivot);
    rect.SetAnchoredPosition(offset);
}

void detail::Fill(Rect& rect, Padding margin)
{
    // Unlike Pin, this drops fixed sizes, flex and the least width: the parent's edges now set the
    // size.
    rect.SetRule({.ignoresLayout = true});
    rect.Fill(margin);
}

void detail::Resize(Rect& rect, Vec2 size)
{
    ChangeRule(rect, [=](SizeRule& rule) {
        rule.width = size.x > 0 ? Sizing::Fixed : rule.width;
        rule.height = size.y > 0 ? Sizing::Fixed : rule.height;
    });
    rect.SetSize({size.x > 0 ? size.x : rect.GivenSize().x, size.y > 0 ? size.y : rect.GivenSize().y});
}

void detail::Grow(Rect& rect, float flex)
{
    ChangeRule(rect, [=](SizeRule& rule) { rule.flex = flex; });
}

Node& detail::Bar(Piece parent, std::string name, Vec2 size, float flex)
{
    // In a row, {0, 52} with flex 0 becomes flex 1; in a column the flex stays 0 and the width
    // stretches.
    Node& bar = Area(parent, std::move(name), size, flex == 0 && size.x == 0 && IsRow(parent) ? 1 : flex);
    ChangeRule(*bar.Get<Rect>(), [](SizeRule& rule) { rule.min.x = ShortestBar; });
    return bar;
}

Vec2 detail::InheritedAlign(Piece parent)
{
    const auto* line = parent.node().Get<LineLayout>();
    // Only the horizontal side is inherited: a column aligned to {0, 1} gives {0, 0.5}.
    return line && !line->IsRow() ? Vec2{line->options().align.x, 0.5f} : Anchor::Centre;
}

fizz::Label& Label(Piece parent, const Words& words, const LabelOptions& options)
{
    return AddLabel(parent, words, options, 1);
}

fizz::Label& Paragraph(Piece parent, const Words& words, const LabelOptions& options)
{
    return AddLabel(parent, words, options, 0);
}

fizz::Label& Heading(Piece parent, const Words& words)
{
    return Label(parent, words, {.name = "Heading", .font = font::Heading});
}

fizz::Label& Note(Piece parent, const Words& words)
{
    return Paragraph(parent, words, {.name = "Note", .font = font::Small, .color = color::Muted});
}

Image& Icon(Piece parent, std::string_view sprite, float size)
{
    return Icon(parent, sprite, Vec2{size});
}

Image& Icon(Piece parent, std::string_view sprite, Vec2 size)
{
    Image& icon = Background(Area(parent, "Icon", size), sprite);
    icon.keepsAspect = true;
    return icon;
}

Image& Picture(Piece parent, std::string_view sprite, Vec2 size, Color tint)
{
    Image& picture = Background(Area(parent, "Picture"), sprite, tint);
    // Divider's {0, 3} is not empty, so its width goes on stretching; only 0 on both axes takes
    // the sprite's own size, which is why the sprite is set first.
    return Sized(picture, size == Vec2{0} ? picture.sprite.Size() : size);
}

Image& Background(Piece piece, std::string_view sprite, Color tint)
{
    auto& image = piece.node().GetOrAdd<Image>();
    image.sprite = Sprite::Named(sprite);
    image.color = tint;
    return image;
}

Image& Divider(Piece parent)
{
    return Named(Picture(parent, "White_Square", {0, 3}, color::Beige), "Divider");
}

Image& Rays(Piece parent, float size, Color tint)
{
    // Pin centres the pivot too, so the rays turn about their own middle.
    return Turning(Named(Pin(Picture(parent, "Rays", Vec2{size}, tint), Anchor::Centre), "Rays"), 14);
}

Image& Glow(Piece parent, float size, Color tint)
{
    return Named(Pin(Picture(parent, "Glow", Vec2{size}, tint), Anchor::Centre), "Glow");
}

Image& Spinner(Piece parent, float size)
{
    return Turning(Named(Icon(parent, "Spinner", size), "Spinner"), 0.9f);
}

} // namespace fizz::kit
