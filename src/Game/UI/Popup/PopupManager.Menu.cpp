/*
 * Opens the menu and the account, cloud, mail, coupon, language and inquiry screens through
 * AddPopup. Popups that the manager holds are passed with a closure that captures the manager; the
 * others are named by a prefab key, and their closure receives the popup as its argument.
 */
#include "Game/UI/Popup/PopupManager.h"

#include "Game/Core/PrefabKeys.h"
#include "Game/Service/Mail/PopupCoupon.h"
#include "Game/Service/Mail/PopupMail.h"
#include "Game/Service/PopupAccount.h"
#include "Game/UI/Hud/UIManager.h"
#include "Game/UI/Menu/PopupMenu.h"
#include "Game/UserData/Cloud/CloudPopups.h"

namespace fizz {

void PopupManager::ShowAccountPopup()
{
    AddPopup<PopupAccount>(KEY_UI_Popup_Account, [](PopupAccount& popup) { popup.ShowAccountPopup(); }, true);
}

void PopupManager::ShowMenuPopup()
{
    AddPopup(*popupMenu, [this] { popupMenu->ShowMenuPopup(true); }, false);
}

void PopupManager::ShowLoadingMenePopup()
{
    // The system layer lies above the loading screen, which would otherwise cover the menu.
    // PopupBase::ClosePopup puts it back on the manager's node, so a later ShowMenuPopup finds it
    // on the normal layer.
    popupMenu->SetLayer(*UIManager::Instance()->systemPopupTransform);
    ShowMenuPopup();
}

void PopupManager::ShowInhousePopup()
{
    AddPopup(*popupMenu, [this] { popupMenu->ShowInhousePopup(true); }, false);
}

void PopupManager::ShowDataSavePopup()
{
    // The save popup receives a callback bound to popupDataLoad, through which it can clear the
    // data cached there.
    AddPopup(
        *popupDataSave, [this] { popupDataSave->ShowPopup({popupDataLoad.Get(), &PopupDataLoad::ClearCachedData}); },
        true);
}

void PopupManager::ShowDataLoadPopup()
{
    AddPopup(*popupDataLoad, [this] { popupDataLoad->ShowPopup(); }, true);
}

void PopupManager::ShowMailBoxPopup()
{
    AddPopup(*popupMailBox, [this] { popupMailBox->ShowPopup(); }, true);
}

void PopupManager::ShowMailPopup()
{
    AddPopup<PopupMail>(KEY_UI_Popup_Mail, std::mem_fn(&PopupMail::ShowMailPopup), true);
}

void PopupManager::ShowCouponPopup()
{
    AddPopup<PopupCoupon>(KEY_UI_Popup_Coupon, std::mem_fn(&PopupCoupon::ShowCouponPopup), true);
}

void PopupManager::ShowChangeLanguagePopup()
{
    AddPopup<PopupChangeLanguage>(KEY_UI_Popup_ChangeLanguage,
                                  std::mem_fn(&PopupChangeLanguage::ShowChangeLanguagePopup), true);
}

void PopupManager::ShowInquiryPopup()
{
    AddPopup<PopupInquiry>(KEY_UI_Popup_Inquiry, std::mem_fn(&PopupInquiry::ShowInquiryPopup), true);
}

} // namespace fizz
