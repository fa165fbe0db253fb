#pragma once

#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Image.h"
#include "Engine/Widgets/Label.h"
#include "Game/Table/Enums/Screen.h"

namespace fizz {

// The text button of every popup. It plays the click sound, and paints itself in one of the shared colour schemes.
class CommonButton : public Component {
public:
    explicit CommonButton(Button& clickable);

    Signal<> onButtonClickEvent;

    Ref<Button> button;
    Ref<Image> buttonIcon;
    Ref<Image> buttonIcon2;
    Ref<Label> buttonText;
    std::vector<Ref<Image>> buttonColors; // Background, line and shadow; any may be empty.
    CommonButtonColor defaultColor = CommonButtonColor::DISABLE;

    // A method of the owner, or any callable; it ends with the owner.
    template <class Owner, class F>
    void AddListener(Owner* owner, F listener)
    {
        onButtonClickEvent.Connect(owner, std::move(listener));
    }
    void RemoveAllListeners() { onButtonClickEvent.Clear(); }

    void SetInteractable(bool interactable) { button->interactable = interactable; }

    // Only ChangeColor changes the scheme that SetEnableColor goes back to.
    void ChangeColor(CommonButtonColor color);
    void SetEnableColor() { SetCommonColor(defaultColor); }
    void SetDisableColor() { SetCommonColor(CommonButtonColor::DISABLE); }
    void SetEnabledColor(bool isEnabled) { isEnabled ? SetEnableColor() : SetDisableColor(); }
    void SetCommonColor(CommonButtonColor color);

    void SetEnableText();
    void SetDisableText();
    void SetAlertText();

    // The enabled or the disabled look, of both the colour and the text.
    void SetAvailable(bool isAvailable)
    {
        SetEnabledColor(isAvailable);
        isAvailable ? SetEnableText() : SetDisableText();
    }

    void RunButtonClickEffect();
};

} // namespace fizz
