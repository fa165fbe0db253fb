/*
 * Registers the VIP customer popup through its manager method, and the VIP portrait through
 * OpenUnopened, straight from its template.
 */
#include "Drive/Commands.h"
#include "Drive/Popups/Unopened.h"
#include "Game/InGame/Templates/VipPopup.h"
#include "Game/InGame/Vip/PopupVIP.h"

namespace fizz::drive {

void AddVipPopups(Commands& commands)
{
    commands.popups["PopupVIPCustomer"] = &PopupManager::ShowVIPCustomerPopup;
    commands.popups["PopupVIP"] = [](PopupManager& popups) { OpenUnopened<PopupVIP>(popups, BuildVipPortrait); };
}

} // namespace fizz::drive
