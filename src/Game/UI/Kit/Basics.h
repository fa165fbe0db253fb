#pragma once

#include "Engine/Widgets/CanvasGroup.h"
#include "Engine/Widgets/Image.h"
#include "Engine/Widgets/Label.h"
#include "Game/UI/Kit/Style.h"

// Placing, texts and pictures.
namespace fizz::kit {

// A node, or anything that has one.
class Piece {
public:
    Piece(Node& node) : _node(&node) {}

    template <class T>
        requires requires(const T& owner) { owner.node(); }
    Piece(const T& owner) : _node(&owner.node())
    {
    }

    Node& node() const { return *_node; }
    Rect& rect() const { return _node->GetOrAdd<Rect>(); }

private:
    Node* _node;
};

// What a label says: a text id, which follows the language; a literal; or `{}`, for the screen to fill in.
struct Words {
    Words() = default;
    Words(int textId) : id(textId) {}
    Words(const char* text) : literal(text) {}
    Words(std::string text) : literal(std::move(text)) {}

    bool IsEmpty() const { return id == 0 && literal.empty(); }

    int id = 0;
    std::string literal;
};

// An empty rectangle, for pieces that are pinned or lie over one another.
Node& Area(Piece parent, std::string name, Vec2 size = {}, float flex = 0);

// The same over the whole of its parent.
Node& Layer(Piece parent, std::string name);

// Empty room in a row or column: that many pixels, or with 0 all that is left.
Node& Spacer(Piece parent, float pixels = 0);

namespace detail {
void Pin(Rect& rect, Vec2 anchor, Vec2 pivot, Vec2 offset);
void Fill(Rect& rect, Padding margin);
void Resize(Rect& rect, Vec2 size);
void Grow(Rect& rect, float flex);

// An area that takes the room left in a row, unless it has a width.
Node& Bar(Piece parent, std::string name, Vec2 size, float flex);

// Where the content of a new child belongs: on the side that its column keeps to, or else in the middle.
Vec2 InheritedAlign(Piece parent);
} // namespace detail

// The placing helpers return their piece, so that they nest. The first three take it out of its parent's layout.

// Inside an edge or corner of the parent, touching it.
template <class T>
T Pin(T&& piece, Vec2 anchor, Vec2 offset = {})
{
    detail::Pin(Piece(piece).rect(), anchor, anchor, offset);
    return piece;
}

// With its middle on that point of the parent.
template <class T>
T PinCentre(T&& piece, Vec2 anchor, Vec2 offset = {})
{
    detail::Pin(Piece(piece).rect(), anchor, Anchor::Centre, offset);
    return piece;
}

template <class T>
T Fill(T&& piece, Padding margin = {})
{
    detail::Fill(Piece(piece).rect(), margin);
    return piece;
}

// Fixes the width, the height or both; 0 leaves one as it is.
template <class T>
T Sized(T&& piece, Vec2 size)
{
    detail::Resize(Piece(piece).rect(), size);
    return piece;
}

template <class T>
T Grow(T&& piece, float flex = 1)
{
    detail::Grow(Piece(piece).rect(), flex);
    return piece;
}

template <class T>
T Named(T&& piece, std::string name)
{
    Piece(piece).node().name = std::move(name);
    return piece;
}

template <class T>
T Hidden(T&& piece)
{
    Piece(piece).node().SetActive(false);
    return piece;
}

struct LabelOptions {
    std::string name = "Label";
    Vec2 size{0};
    float flex = 0;
    float font = font::Body;
    std::optional<Color> color; // Ink, or white when outlined.
    bool outlined = false;      // For a text on a colour or a picture.
    std::optional<Vec2> align;  // As its column; left when it grows in a row.
};

// A name or a number: one line high, and it shrinks to fit.
fizz::Label& Label(Piece parent, const Words& words = {}, const LabelOptions& options = {});

// Sentences: it wraps and grows downwards, and shrinks only when there is no more room.
fizz::Label& Paragraph(Piece parent, const Words& words = {}, const LabelOptions& options = {});

// A large label, and a small paragraph in the muted colour.
fizz::Label& Heading(Piece parent, const Words& words = {});
fizz::Label& Note(Piece parent, const Words& words = {});

// A picture that keeps its proportions within a square, or within a box. With no sprite, the screen sets one.
Image& Icon(Piece parent, std::string_view sprite = {}, float size = 64);
Image& Icon(Piece parent, std::string_view sprite, Vec2 size);

// A sprite stretched or nine-sliced to a size; with none, to its own.
Image& Picture(Piece parent, std::string_view sprite, Vec2 size = {}, Color tint = {});

// Puts a sprite behind all that is in a piece.
Image& Background(Piece piece, std::string_view sprite, Color tint = {});

// A thin line across a column.
Image& Divider(Piece parent);

// Turning rays and a soft glow, in the middle of the parent and out of its layout. Add them before what they set off.
Image& Rays(Piece parent, float size, Color tint = color::Gold);
Image& Glow(Piece parent, float size, Color tint = color::White);

// A ring that turns while the player waits.
Image& Spinner(Piece parent, float size = 88);

} // namespace fizz::kit
