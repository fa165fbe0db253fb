#pragma once

#include "Game/UI/Popup/PopupBase.h"

#include <array>

namespace fizz {

class CommonButton;
class Image;
class Rect;

// The piggy bank: from its first mark on, a store offer pays out all that is in it. Nothing opens it at present.
class PopupMeowBank final : public PopupBase {
public:
    struct Mark {
        Ref<Rect> rect; // A child of the bar.
        Ref<Label> countText;
    };

    std::array<Mark, 3> marks;
    Ref<Image> progressBarImage;
    Ref<Label> bankCountText;
    Ref<CommonButton> purchaseButton;

    void ShowPopup() override;
    void ClosePopup() override;
    void Refresh();

private:
    void InitializePopup() override;
    void SetProgressRewards();
    void OnClickPurchaseButton();
};

} // namespace fizz
