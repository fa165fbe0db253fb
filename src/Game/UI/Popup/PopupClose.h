#pragma once

#include "Game/UI/Popup/PopupBase.h"

namespace fizz {

class CommonButton;

// Offers to quit. Closing it is the way to stay. It writes what is not saved yet as it opens, and its note says
// whether the progress is saved, or why the last write failed, as the writes go while it is open.
class PopupClose : public PopupBase {
public:
    Ref<CommonButton> exitButton;
    Ref<Label> note;

    void ShowPopup() override;

private:
    void InitializePopup() override;
    void ShowSaving();
};

} // namespace fizz
