/*
 * Registers the two mission lists, stage and periodic, each opened by a PopupManager method
 * without further arguments.
 */
#include "Drive/Commands.h"
#include "Game/UI/Popup/PopupManager.h"

namespace fizz::drive {

void AddMissionPopups(Commands& commands)
{
    commands.popups["PopupStageMissionList"] = &PopupManager::ShowStageMissionListPopup;
    commands.popups["PopupPeriodicMissionList"] = &PopupManager::ShowPeriodicMissionListPopup;
}

} // namespace fizz::drive
