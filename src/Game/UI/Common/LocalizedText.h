#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Table/Enums/Screen.h"

#include <string>

namespace fizz {

class Label;

// Keeps the label on its node showing a text of the string table, in the player's language: a change of language
// writes it again, whatever a screen has written on the label since.
class LocalizedText : public Component {
public:
    explicit LocalizedText(int textId) : index(textId) {}

    int index; // 0 is none.

    // Shows the text now, whatever the label says.
    void SetText();
    void SetText(int textId, Language language);

private:
    void OnAttached() override;
    void OnEnable() override;

    Routine FollowLanguage();
    void Show(std::string text);

    Ref<Label> _label;
    bool _isSet = false;
};

} // namespace fizz
