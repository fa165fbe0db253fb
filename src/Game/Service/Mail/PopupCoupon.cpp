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
    const auto finish = [popup = Ref<PopupCoupon>(this)](bool isRedeemed) {
        GameScene::Instance()->KillSmallLoadingPopup();
        if (popup) {
            popup->inputField->SetText("");
            isRedeemed ? popup->ClosePopup() : popup->inputField->Focus();
        }
    };
    const auto onSuccess = [finish](const Coupon&) {
        finish(true);
        UIManager::Instance()->ShowToastMessage(Text::CouponRedeemed);
        PopupManager::Instance()->ShowMailPopup();
    };
    const auto onError = [finish](const std::string& error) {
        finish(false);
        UIManager::Instance()->ShowToastMessage(error);
    };
    GameScene::Instance()->ShowSmallLoadingPopup();
    CouponManager::Instance()->UseCoupon(couponCode, onSuccess, onError);
}

} // namespace fizz
