/*
 * Opens, closes and prepares the upgrade popups and the lists of stages and themes, which are held
 * and so reused. The openers go through AddPopup or ShowHeld. The closers, and the calls that
 * change an open list, ask IsRunning first and do nothing while the popup is closed. The stage
 * clear, cutscene and move popups are made from a template for each use instead.
 */
#include "Game/UI/Popup/PopupManager.h"

#include "Game/Core/PrefabKeys.h"
#include "Game/Upgrade/Management/PopupManagerUpgrade.h"
#include "Game/Upgrade/Management/PopupStageManagementUpgrade.h"
#include "Game/Upgrade/Products/PopupProductManagement.h"
#include "Game/Upgrade/Progress/PopupMoveStage.h"
#include "Game/Upgrade/Progress/PopupStageClear.h"
#include "Game/Upgrade/Progress/PopupStageList.h"
#include "Game/Upgrade/Progress/PopupThemaList.h"

namespace fizz {
namespace {

// Lets a caller close a popup without knowing whether it is open.
void CloseAtOnce(PopupBase& popup)
{
    if (popup.IsRunning()) {
        popup.ClosePopup();
    }
}

} // namespace

void PopupManager::InitPopup()
{
    popupThemaList->Init();
    popupStageList->Init();
}

void PopupManager::ResetThemaPopup()
{
    popupStageList->Reset();
    popupThemaList->Reset();
}

void PopupManager::InitUpgradePopups()
{
    popupStageManagementUpgrade->InitPopupStageManagementUpgrade();
    popupProductManagement->InitPopupProductManagement();
}

void PopupManager::ShowProductManagementPopup(int index, MissionCategoryType missionCategoryType)
{
    // The popup is shown first, and the product is then chosen on the open popup. As a front popup
    // it does not wait for the others to close.
    const auto show = [=, this] {
        popupProductManagement->ShowPopup();
        popupProductManagement->ShowProductUpgrade(index, missionCategoryType);
    };
    AddPopup(*popupProductManagement, show, true);
}

void PopupManager::HideProductPriceArrow()
{
    popupProductManagement->HideProductPriceArrow();
}

void PopupManager::ShowStageManagementUpgradePopup()
{
    ShowHeld(*popupStageManagementUpgrade, true);
}

void PopupManager::ShowManagerUpgradePopup(Callback<> closecb)
{
    AddPopup(*popupManagerUpgrade, [=, this] { popupManagerUpgrade->ShowPopupManagerUpgrade(closecb); }, true);
}

void PopupManager::CloseManagerUpgradePopup()
{
    CloseAtOnce(*popupManagerUpgrade);
}

bool PopupManager::IsCloseManagerUpgradePopup() const
{
    return popupManagerUpgrade->IsRunning();
}

void PopupManager::ShowStageListPopup()
{
    // Unlike the theme list this is not a front popup: while another is open, it waits in the
    // queue until none is left.
    ShowHeld(*popupStageList, false);
}

void PopupManager::CloseStageListPopup()
{
    CloseAtOnce(*popupStageList);
}

void PopupManager::ShowNextStageToStageListPopup()
{
    // With the list closed the request is dropped, not remembered for the next opening.
    if (popupStageList->IsRunning()) {
        popupStageList->ShowNextStage();
    }
}

void PopupManager::BlockScrollOfStageListPopup(bool isBlock)
{
    if (popupStageList->IsRunning()) {
        popupStageList->BlockScroll(isBlock);
    }
}

void PopupManager::ShowThemaListPopup()
{
    ShowHeld(*popupThemaList, true);
}

void PopupManager::CloseThemaListPopup()
{
    CloseAtOnce(*popupThemaList);
}

void PopupManager::ShowStageClearPopup()
{
    // The step needs only ShowPopup, so it takes the base class; AddPopup still checks that the
    // template is a PopupStageClear.
    AddPopup<PopupStageClear>(KEY_UI_Popup_StageClear, [](PopupBase& popup) { popup.ShowPopup(); }, true);
}

void PopupManager::ShowStoryCutscenePopup(int themaIndex)
{
    const auto show = [=](PopupStroyCutscene& popup) { popup.ShowStroyCutscenePopup(themaIndex); };
    AddPopup<PopupStroyCutscene>(KEY_UI_Popup_StoryCutscene, show, true);
}

void PopupManager::ShowMoveStagePopup()
{
    AddPopup<PopupMoveStage>(KEY_UI_Popup_MoveStage, [](PopupBase& popup) { popup.ShowPopup(); }, true);
}

} // namespace fizz
