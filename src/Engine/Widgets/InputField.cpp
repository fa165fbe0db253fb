/*
 * Edits one line of UTF-8 text at a byte cursor. Typing, deleting and SetText all end in Replace,
 * which filters the input, moves the cursor and signals a change; Show then updates the label, the
 * placeholder and the caret. Keyboard focus is not stored here but asked of Input, and LateUpdate
 * blinks the caret while this node owns it.
 */
#include "Engine/Widgets/InputField.h"

#include "Engine/Input/Input.h"
#include "Engine/Text/Typesetter.h"
#include "Engine/Widgets/Label.h"

#include <cctype>

namespace fizz {
namespace {

constexpr int BlinkSteps = 30;

// Bytes of the form 10xxxxxx continue a UTF-8 character; all others start one.
bool StartsCharacter(char byte)
{
    return (byte & 0xC0) != 0x80;
}

// Steps over a whole character: from 0 in a text that begins with a two-byte letter it returns 2.
// At the end it stays put, so Delete there replaces an empty range.
size_t NextCharacter(std::string_view text, size_t at)
{
    while (at < text.size() && ++at < text.size() && !StartsCharacter(text[at])) {
    }
    return at;
}

size_t PreviousCharacter(std::string_view text, size_t at)
{
    while (at > 0 && !StartsCharacter(text[--at])) {
    }
    return at;
}

} // namespace

InputField::InputField()
{
    onClick.Connect(this, &InputField::Focus);
}

// Passes the same filter as typing, so the limit and digitsOnly apply, and onValueChanged fires if
// the text differs.
void InputField::SetText(std::string_view text)
{
    Replace(0, _text.size(), text);
}

bool InputField::IsFocused() const
{
    return Input::Get().KeyboardOwner() == &node();
}

void InputField::Focus()
{
    Input::Get().SetKeyboardOwner(&node());
    OnKey(KeyCode::End);
}

void InputField::OnDisable()
{
    Button::OnDisable();
    // Leaves the keyboard alone when another node owns it.
    if (!Input::Get().KeyboardOwner() || IsFocused()) {
        Input::Get().SetKeyboardOwner(nullptr);
    }
}

void InputField::LateUpdate()
{
    // The count moves only while focused. Steps 0 to 29 show the caret and 30 to 59 hide it; Show
    // resets the count, so the caret is visible right after a key.
    caret->node().SetActive(IsFocused() && _stepsSinceEdit++ / BlinkSteps % 2 == 0);
}

void InputField::OnText(std::string_view utf8)
{
    Replace(_cursor, _cursor, utf8);
}

void InputField::OnKey(KeyCode key)
{
    switch (key) {
    case KeyCode::Backspace:
        Replace(PreviousCharacter(_text, _cursor), _cursor, {});
        break;
    case KeyCode::Delete:
        Replace(_cursor, NextCharacter(_text, _cursor), {});
        break;
    case KeyCode::Left:
        _cursor = PreviousCharacter(_text, _cursor);
        break;
    case KeyCode::Right:
        _cursor = NextCharacter(_text, _cursor);
        break;
    case KeyCode::Home:
        _cursor = 0;
        break;
    case KeyCode::End:
        _cursor = _text.size();
        break;
    case KeyCode::Enter:
        onSubmit(std::string(_text));
        break;
    case KeyCode::Back:
        break;
    }
    Show();
}

// Puts as much of `typed` as is allowed in place of some bytes of the text, and the cursor after it.
void InputField::Replace(size_t from, size_t to, std::string_view typed)
{
    std::string head = _text.substr(0, from);
    const std::string tail = _text.substr(to);
    // Counts characters, not bytes. With a limit of 5 and "abcd" kept, typing "xyz" adds only the
    // "x".
    auto room = characterLimit - std::ranges::count_if(head + tail, StartsCharacter);
    for (size_t at = 0; at < typed.size() && room > 0; at = NextCharacter(typed, at)) {
        const auto first = static_cast<unsigned char>(typed[at]);
        // The byte is unsigned, so letters beyond ASCII pass, while control characters such as
        // line feeds are dropped without using up room.
        if (digitsOnly ? std::isdigit(first) != 0 : first >= ' ') {
            head += typed.substr(at, NextCharacter(typed, at) - at);
            --room;
        }
    }

    const std::string edited = head + tail;
    const bool isChanged = edited != _text;
    _text = edited;
    _cursor = head.size();
    Show();
    if (isChanged) {
        onValueChanged(edited);
    }
}

void InputField::Show()
{
    _stepsSinceEdit = 0;
    label->SetText(_text);
    if (placeholder) {
        placeholder->SetActive(_text.empty());
    }

    const TextFormat format{.size = label->style().size, .hasMarkup = false};
    const float cursorX = Typesetter::Get().Measure(_text.substr(0, _cursor), format).x;
    const float room = caret->node().Parent()->Get<Rect>()->Size().x - caret->Size().x;
    // If the room is 200 and the cursor is at 250, the label slides by -50 and the caret lands at
    // 200, the right edge.
    const float slide = std::min(0.f, room - cursorX);
    label->rect().SetAnchoredPosition({slide, 0});
    caret->SetAnchoredPosition({cursorX + slide, 0});
}

} // namespace fizz
