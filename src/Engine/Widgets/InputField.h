#pragma once

#include "Engine/Widgets/Button.h"

#include <string>

namespace fizz {

class Label;

// One line of text that the player types. A click gives it the keyboard.
class InputField final : public Button, public KeyHandler {
public:
    InputField();

    // The label and the caret are children of one masked rectangle; the label slides to keep the caret in it.
    Ref<Label> label;
    Ref<Rect> caret;
    Ref<Node> placeholder; // Optional; shown while there is no text.

    int characterLimit = 64;
    bool digitsOnly = false;

    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onSubmit; // Enter.

    const std::string& text() const { return _text; }
    void SetText(std::string_view text);

    bool IsFocused() const;
    void Focus();

private:
    void OnDisable() override;
    void LateUpdate() override;
    void OnText(std::string_view utf8) override;
    void OnKey(KeyCode key) override;

    void Replace(size_t from, size_t to, std::string_view typed);
    void Show();

    std::string _text;
    size_t _cursor = 0; // In bytes, always between characters.
    int _stepsSinceEdit = 0;
};

} // namespace fizz
