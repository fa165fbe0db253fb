/*
 * Registers the account popup, opened directly by its PopupManager method.
 */
#include "Drive/Commands.h"
#include "Game/UI/Popup/PopupManager.h"

namespace fizz::drive {

void AddServicePopups(Commands& commands)
{
    commands.popups["PopupAccount"] = &PopupManager::ShowAccountPopup;
}

} // namespace fizz::drive
