/*
 * Registers openers for upgrade, product, stage and theme popups, all through PopupManager.
 * Methods that need nothing but the manager are mostly stored as member pointers, while lambdas
 * supply the arguments of the others, such as an empty value or story 1.
 */
#include "Drive/Commands.h"
#include "Game/UI/Popup/PopupManager.h"

namespace fizz::drive {

void AddUpgradePopups(Commands& commands)
{
    commands.popups["PopupManagerUpgrade"] = [](PopupManager& popups) { popups.ShowManagerUpgradePopup({}); };
    commands.popups["PopupMoveStage"] = &PopupManager::ShowMoveStagePopup;
    commands.popups["PopupProductManagement"] = [](PopupManager& popups) { popups.ShowProductManagementPopup(); };
    commands.popups["PopupStageClear"] = &PopupManager::ShowStageClearPopup;
    commands.popups["PopupStageList"] = &PopupManager::ShowStageListPopup;
    commands.popups["PopupStageManagementUpgrade"] = &PopupManager::ShowStageManagementUpgradePopup;
    commands.popups["PopupStroyCutscene"] = [](PopupManager& popups) { popups.ShowStoryCutscenePopup(1); };
    commands.popups["PopupThemaList"] = &PopupManager::ShowThemaListPopup;
}

} // namespace fizz::drive
