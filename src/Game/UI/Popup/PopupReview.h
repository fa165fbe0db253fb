#pragma once

#include "Game/UI/Popup/PopupBase.h"

namespace fizz {

class CommonButton;

// Asks for a review. Nothing opens it at present.
class PopupReview : public PopupBase {
public:
    Ref<CommonButton> button;

private:
    void InitializePopup() override;
};

} // namespace fizz
