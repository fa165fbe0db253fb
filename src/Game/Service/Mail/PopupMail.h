#pragma once

#include "Engine/Widgets/Label.h"
#include "Game/UI/Common/CommonButton.h"
#include "Game/UI/Common/PooledList.h"
#include "Game/UI/Popup/PopupBase.h"
#include "Game/UserData/Coupon.h"

namespace fizz {

// One coupon of the mail box, with its first reward on the button that claims it.
class MailBoxElement : public Component {
public:
    Ref<Label> titleText;
    Ref<Label> expireInfoText;
    Ref<CommonButton> claimButton;

    void InitMailBoxElement(const Coupon& coupon, Callback<> onClaimSuccess);
    void OnClaimButtonClick();

private:
    void ShowCoupon();
    void OnClaimed(const Coupon& claimed);

    Coupon _coupon;
    Callback<> _onClaimSuccessCallback;
};

// The mail box.
class PopupMail : public PopupBase {
public:
    PooledList<MailBoxElement> mailBoxElements;
    Ref<Node> emptyHint;
    Ref<CommonButton> deleteButton;
    Ref<CommonButton> allClaimButton;
    Ref<Node> redDot;

    void ShowPopup() override;
    void ShowMailPopup() { ShowPopup(); }
    void ClosePopup() override;

private:
    void InitializePopup() override;
    void Init();
    void OnDeleteButtonClick();
    void OnAllClaimButtonClick();
};

// A probe of the maker's server, for developers: it asks for the usage report, and shows the address, whether it
// carried a token, and the answer.
class PopupMailBox : public PopupBase {
public:
    Ref<Label> urlText;
    Ref<Label> jsonPayloadText;
    Ref<Label> tokenText;

    void ShowPopup() override;
    void InitPopupMailBox();

private:
    Routine ProbeProcess(std::string url, std::string token);
};

} // namespace fizz
