#include "Drive/Commands.h"
#include "Drive/Popups/Unopened.h"

namespace fizz::drive {

void AddVipPopups(Commands& commands)
{
    commands.popups["PopupVIPCustomer"] = &PopupManager::ShowVIPCustomerPopup;
}

} // namespace fizz::drive
