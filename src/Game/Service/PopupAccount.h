#pragma once

#include "Game/UI/Popup/PopupBase.h"

namespace fizz {

class CommonButton;

// Links the account to the player's Google identity, or leaves a linked account for a new anonymous one.
class PopupAccount : public PopupBase {
public:
    Ref<CommonButton> googleLoginButton;
    Ref<CommonButton> appleLoginButton;
    Ref<CommonButton> accountDeleteButton;

    void ShowAccountPopup() { ShowPopup(); }

private:
    void InitializePopup() override;
    void SetButtonState();
    void OnClickGoogle();
    void OnClickAccount();
    Callback<> BeginFlow(bool (*hasWorked)(), int toastText);
};

} // namespace fizz
