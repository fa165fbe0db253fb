/*
 * Typesets a text on demand and paints it aligned in its rectangle. Typeset keeps its result until
 * the text, the style, the room or the typesetter's version changes; colours are applied in Paint
 * and need no new layout. As the content of its Rect, the label also answers how wide and high it
 * would like to be.
 */
#include "Engine/Widgets/Label.h"

#include "Engine/Render/Painter.h"
#include "Engine/Text/Typesetter.h"

#include <cmath>

namespace fizz {

Label::Label(std::string text, LabelStyle style) : _text(std::move(text)), _style(std::move(style)) {}

void Label::SetText(std::string_view text)
{
    if (text != _text) {
        _text = text;
        Invalidate();
    }
}

void Label::SetStyle(LabelStyle style)
{
    _style = std::move(style);
    Invalidate();
}

const TextLayout& Label::Typeset() const
{
    Typesetter& typesetter = Typesetter::Get();
    const Vec2 room = Room().Size();
    // Text and style changes clear the result through Invalidate; the room and the version change
    // without notice, so they are compared here.
    if (!_typeset || room != _typesetRoom || typesetter.Version() != _typesetVersion) {
        _typeset = _style.minSize > 0 ? typesetter.LayoutToFit(_text, Format(room.x), room, _style.minSize)
                                      : typesetter.Layout(_text, Format(room.x));
        _typesetRoom = room;
        _typesetVersion = typesetter.Version();
    }
    return *_typeset;
}

Box Label::TextBox() const
{
    const Box room = Room();
    const Vec2 size = Typeset().size;
    // The spare room is split by `align`: a text 120 wide in a room of 200 starts 40 in at 0.5.
    const Vec2 corner = room.min + (room.Size() - size) * _style.align;
    return {corner, corner + size};
}

bool Label::IsClipped() const
{
    return !_text.empty() && !Typeset().Fits(Room().Size());
}

void Label::Paint(Painter& painter) const
{
    if (_text.empty() || !painter.IsVisible(rect().LocalBox().Grown(_style.size))) {
        return;
    }
    const TextLayout& typeset = Typeset();
    const Box box = TextBox();
    // A text that was shrunk to fit gets a thinner outline in proportion: at half the style's
    // size, an outline of 4 is drawn as 2.
    const float outline = _style.outline * typeset.fontSize / _style.size;
    painter.DrawText(typeset, {box.min.x, box.max.y}, {color, outline, outlineColor});
}

void Label::OnAttached()
{
    Graphic::OnAttached();
    rect().SetContent(this);
}

// With a pixel to spare, so that rounding never wraps or shrinks a text that was given all it asked for.
float Label::PreferredWidth()
{
    // The outline counts twice because Room takes it off both sides. A measured width of 100.2
    // with an outline of 2 asks for 106.
    return _text.empty() ? 0 : std::ceil(Typesetter::Get().Measure(_text, Format(0)).x + 2 * _style.outline) + 1;
}

float Label::PreferredHeight(float width)
{
    const float lineHeight = _style.size * Typesetter::LineHeight;
    const int ownLines = int(std::ranges::count(_text, '\n')) + 1;
    if (_style.maxLines == 1) {
        return float(ownLines) * lineHeight;
    }
    const float height = Typesetter::Get().Measure(_text, Format(width - 2 * _style.outline)).y;
    // Line feeds always get their lines: with maxLines 2 and three lines of its own, the text may
    // ask for up to three.
    return _style.maxLines > 0 ? std::min(height, float(std::max(_style.maxLines, ownLines)) * lineHeight) : height;
}

void Label::Invalidate()
{
    _typeset.reset();
    rect().InvalidateContent();
}

// A line is high enough to hold its outline, but not wide enough.
Box Label::Room() const
{
    return Padding{_style.outline, 0}.Inside(rect().LocalBox());
}

TextFormat Label::Format(float width) const
{
    // Only exactly 0 and 1 align the lines to a side; a value between them centres the lines.
    const float side = _style.align.x;
    return {.size = _style.size,
            .wrapWidth = _style.wraps ? std::max(width, 0.f) : 0,
            .align = side == 0 ? TextAlign::Left : (side == 1 ? TextAlign::Right : TextAlign::Centre),
            .hasMarkup = _style.hasMarkup,
            .language = _style.language};
}

} // namespace fizz
