#pragma once

#include "Game/UI/Popup/PopupBase.h"

namespace fizz {

// The banner of a cleared stage. It gives way to the stage list by itself, unless it is closed from outside.
class PopupStageClear : public PopupBase {
public:
    void ShowPopup() override;

private:
    Routine BannerProcess();
};

} // namespace fizz
