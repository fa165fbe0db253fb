/*
 * Fills a message popup from text indices, where 0 or less means no text and hides that line or
 * button. One form takes an index for each part; the other takes a ready string and a left button.
 */
#include "Game/UI/Popup/PopupNormal.h"

#include "Game/Core/GameUtil.h"
#include "Game/UI/Common/CommonButton.h"

namespace fizz {
namespace {

std::string TextOrNone(int index, Language language)
{
    return index > 0 ? GameUtil::GetDes(index, language) : "";
}

void ShowOrHide(Label& label, std::string_view text)
{
    label.SetText(text);
    label.node().SetActive(!text.empty());
}

} // namespace

void PopupNormal::ShowNormalPopup(Language language, int titleIndex, Sprite image, int mainIndex, int subIndex,
                                  int leftIndex, Callback<> onClickLeft, int rightIndex, Callback<> onClickRight)
{
    // Leaves before ShowPopup, so nothing is filled in without a language.
    if (language == Language::None) {
        return ClosePopup();
    }
    ShowPopup();
    popupTitle->SetText(TextOrNone(titleIndex, language));
    imageObject->SetActive(bool(image));
    popupImage->sprite = image;
    ShowOrHide(*mainText, TextOrNone(mainIndex, language));
    ShowOrHide(*subText, TextOrNone(subIndex, language));
    SetButton(*leftButton, leftIndex, language, std::move(onClickLeft));
    SetButton(*rightButton, rightIndex, language, std::move(onClickRight));
}

void PopupNormal::ShowNormalPopup(Language language, std::string_view title, int leftIndex, Callback<> onClickLeft)
{
    ShowPopup();
    // The string goes into the main text; the title, image and right button are not touched here.
    ShowOrHide(*mainText, title);
    SetButton(*leftButton, leftIndex, language, std::move(onClickLeft));
}

void PopupNormal::HideCloseButton()
{
    closeButton->node().SetActive(false);
}

void PopupNormal::SetButton(CommonButton& button, int textIndex, Language language, Callback<> onClick)
{
    button.node().SetActive(textIndex > 0);
    button.buttonText->SetText(TextOrNone(textIndex, language));
    // Listeners of an earlier use must go first, or one press would run them too. Without a
    // callback the button closes the popup.
    button.RemoveAllListeners();
    button.onButtonClickEvent.Connect(onClick ? std::move(onClick) : Callback<>(this, &PopupNormal::OnClickClose));
}

} // namespace fizz
