/*
 * Initializes, resets, opens and closes the two mission lists. The manager holds both as fields,
 * so a reset works on the existing popups instead of making new ones.
 */
#include "Game/UI/Popup/PopupManager.h"

#include "Game/Mission/Screens/PopupPeriodicMissionList.h"
#include "Game/Mission/Screens/PopupStageMissionList.h"

namespace fizz {

void PopupManager::InitStagePopups()
{
    InitUpgradePopups();
    popupPeriodicMissionList->InitPopupPeriodicMissionList();
    popupStageMissionList->InitStageMissionList();
}

void PopupManager::ResetStagePopups()
{
    popupPeriodicMissionList->ResetDailyMissionElement();
    popupStageMissionList->ResetData();
}

void PopupManager::ShowStageMissionListPopup()
{
    AddPopup(*popupStageMissionList, [this] { popupStageMissionList->ShowPopup(); }, false);
}

void PopupManager::ShowPeriodicMissionListPopup()
{
    AddPopup(*popupPeriodicMissionList, [this] { popupPeriodicMissionList->ShowPopup(); }, false);
}

void PopupManager::CloseStageMissionListPopup()
{
    // PopupBase::ClosePopup does not check this itself: on a hidden popup it would still notify
    // the manager and the closeCB listeners.
    if (popupStageMissionList->node().IsActive()) {
        popupStageMissionList->ClosePopup();
    }
}

} // namespace fizz
