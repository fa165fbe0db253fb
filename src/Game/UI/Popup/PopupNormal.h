#pragma once

#include "Engine/Render/Sprite.h"
#include "Game/UI/Popup/PopupBase.h"

namespace fizz {

class CommonButton;
class Image;

// A message: a title, a picture, two texts and up to two buttons.
class PopupNormal : public PopupBase {
public:
    Ref<Node> imageObject;
    Ref<Image> popupImage;
    Ref<Label> mainText;
    Ref<Label> subText;
    Ref<CommonButton> leftButton;
    Ref<CommonButton> rightButton;

    // An id of 0 hides its part. A button without a callback closes the popup; one with a callback leaves it open.
    // Without a language it closes instead of showing.
    void ShowNormalPopup(Language language, int titleIndex, Sprite image, int mainIndex, int subIndex, int leftIndex,
                         Callback<> onClickLeft, int rightIndex, Callback<> onClickRight);

    // A notice: `title` is the main text, under the template's own heading, which has no picture.
    void ShowNormalPopup(Language language, std::string_view title, int leftIndex, Callback<> onClickLeft);

    void HideCloseButton();

private:
    void SetButton(CommonButton& button, int textIndex, Language language, Callback<> onClick);
};

} // namespace fizz
