#pragma once

#include "Game/UI/Popup/PopupBase.h"

namespace fizz {

class CommonButton;

// Offers to quit. Closing it is the way to stay.
class PopupClose : public PopupBase {
public:
    Ref<CommonButton> exitButton;

private:
    void InitializePopup() override;
};

} // namespace fizz
