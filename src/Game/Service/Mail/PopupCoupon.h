#pragma once

#include "Engine/Widgets/InputField.h"
#include "Game/UI/Popup/PopupBase.h"

namespace fizz {

// Takes a coupon code, which Enter sends. It is made for each use, and may be gone when the answer comes.
class PopupCoupon : public PopupBase {
public:
    Ref<InputField> inputField;

    void ShowCouponPopup();

private:
    void OnEndEdit(const std::string& couponCode);
};

} // namespace fizz
