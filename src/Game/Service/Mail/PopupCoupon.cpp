/*
 * Sends a typed coupon code and reports the outcome. ShowCouponPopup clears the field and ties its
 * submit signal to OnEndEdit, which blocks the screen with the small loading popup and hands the
 * code to CouponManager with two callbacks. Whichever of them runs has to remove the loading
 * popup.
 */
#include "Game/Service/Mail/PopupCoupon.h"

#include "Game/Core/GameScene.h"
#include "Game/Service/Mail/CouponManager.h"
#include "Game/Text/Menu.h"
#include "Game/UI/Hud/UIManager.h"
#include "Game/UI/Popup/PopupManager.h"

namespace fizz {

void PopupCoupon::ShowCouponPopup()
{
    ShowPopup();
    inputField->SetText("");
    inputField->onSubmit.ConnectOnce(this, &PopupCoupon::OnEndEdit);
    inputField->Focus();
}

void PopupCoupon::OnEndEdit(const std::string& couponCode)
{
    if (couponCode.empty()) {
        return;
    }
    // Captures a Ref instead of a bare this, so a popup destroyed during the request is skipped
    // while the toast and the mail popup still appear.
    const auto onSuccess = [popup = Ref<PopupCoupon>(this)](const Coupon&) {
        GameScene::Instance()->KillSmallLoadingPopup();
        UIManager::Instance()->ShowToastMessage(Text::CouponRedeemed);
        if (popup) {
            popup->inputField->SetText("");
            popup->ClosePopup();
        }
        PopupManager::Instance()->ShowMailPopup();
    };
    const auto onError = [popup = Ref<PopupCoupon>(this)](const std::string& error) {
        GameScene::Instance()->KillSmallLoadingPopup();
        if (popup) {
            popup->inputField->SetText("");
        }
        UIManager::Instance()->ShowToastMessage(error);
    };
    GameScene::Instance()->ShowSmallLoadingPopup();
    CouponManager::Instance()->UseCoupon(couponCode, onSuccess, onError);
}

} // namespace fizz
