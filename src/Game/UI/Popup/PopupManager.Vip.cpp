/*
 * Opens and closes the one held VIP popup; either call does nothing when the popup is already in
 * that state.
 */
#include "Game/UI/Popup/PopupManager.h"

#include "Game/InGame/Vip/PopupVIPCustomer.h"

namespace fizz {

void PopupManager::ShowVIPCustomerPopup()
{
    if (!popupVIPCustomer->node().IsActive()) {
        ShowHeld(*popupVIPCustomer, false);
    }
}

void PopupManager::CloseVIPCustomerPopup()
{
    if (popupVIPCustomer && popupVIPCustomer->node().IsActive()) {
        popupVIPCustomer->OnClickClose();
    }
}

} // namespace fizz
