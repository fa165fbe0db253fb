#pragma once

#include "Engine/Widgets/Graphic.h"

#include <string>

namespace fizz {

struct TextFormat;
struct TextLayout;

struct LabelStyle {
    float size = 28;
    float minSize = 0; // Above 0, the text shrinks as far as this to fit its rectangle.
    bool wraps = true;
    int maxLines = 0; // The most lines that it asks a layout to make room for, line feeds apart; 0 is any number.
    Vec2 align = Anchor::Centre;
    float outline = 0;
    bool hasMarkup = true;
    std::string language; // A tag, for a text that is not in the player's language.
};

// A text in a rectangle. Setting it is cheap: it is typeset only when it is drawn or its size is needed.
class Label final : public Graphic, private RectContent {
public:
    explicit Label(std::string text = {}, LabelStyle style = {});

    Color outlineColor = Color::Black();

    const std::string& text() const { return _text; }
    void SetText(std::string_view text);

    const LabelStyle& style() const { return _style; }
    void SetStyle(LabelStyle style);

    // The text as it is shown, and where that lies in the node's space.
    const TextLayout& Typeset() const;
    Box TextBox() const;

    // Whether it does not fit its rectangle, even at its smallest.
    bool IsClipped() const;

    void Paint(Painter& painter) const override;

private:
    void OnAttached() override;
    float PreferredWidth() override;
    float PreferredHeight(float width) override;

    void Invalidate();
    Box Room() const;
    TextFormat Format(float width) const;

    std::string _text;
    LabelStyle _style;

    mutable std::shared_ptr<const TextLayout> _typeset;
    mutable Vec2 _typesetRoom{0};
    mutable uint32_t _typesetVersion = 0;
};

} // namespace fizz
