/*
 * Passes a press on as the button's own event after the click sound, and colours its images and
 * text through the ColorManager.
 */
#include "Game/UI/Common/CommonButton.h"

#include "Game/Core/ColorManager.h"
#include "Game/Core/SoundManager.h"

namespace fizz {

CommonButton::CommonButton(Button& clickable) : button(clickable)
{
    // Connected to the engine button itself, so RemoveAllListeners, which clears the event, leaves
    // the sound working.
    button->onClick.Connect(this, [this] {
        RunButtonClickEffect();
        onButtonClickEvent();
    });
}

void CommonButton::ChangeColor(CommonButtonColor color)
{
    defaultColor = color;
    SetEnableColor();
}

void CommonButton::SetCommonColor(CommonButtonColor color)
{
    const std::array<Color, 3> scheme = ColorManager::GetCommonButtonColors(color);
    // The shorter list rules: two images take the first two colours, and a fourth image would keep
    // its own.
    for (size_t i = 0; i < std::min(buttonColors.size(), scheme.size()); ++i) {
        if (buttonColors[i]) {
            buttonColors[i]->color = scheme[i];
        }
    }
}

void CommonButton::SetEnableText()
{
    buttonText->color = ColorManager::GetColor(ColorManager::TEXT_ENABLE);
}

void CommonButton::SetDisableText()
{
    buttonText->color = ColorManager::GetColor(ColorManager::TEXT_DISABLE);
}

void CommonButton::SetAlertText()
{
    buttonText->color = ColorManager::GetColor(ColorManager::TEXT_ALERT);
}

void CommonButton::RunButtonClickEffect()
{
    // Without a sound manager the press is silent, and its listeners still run.
    if (const Ref<SoundManager> sound = SoundManager::Instance()) {
        sound->PlaySFX(SFXType::SFX_UI_Button_Click);
    }
}

} // namespace fizz
