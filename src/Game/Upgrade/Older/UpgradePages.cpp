/*
 * Runs the upgrade pages that the older popups share: it switches between them, fills their rows
 * from the upgrade tables and a staff roster, and handles the unlock tutorial. InitUpgradeData
 * lets the derived class fill the roster before the staff rows are drawn from it. Opening the
 * popup and pressing a tab both go through the virtual ShowPage, which is where a derived class
 * can add pages of its own.
 */
#include "Game/Upgrade/Older/UpgradePages.h"

#include "Engine/Widgets/Label.h"
#include "Engine/Widgets/ScrollView.h"
#include "Game/Core/GameUtil.h"
#include "Game/Shop/TEMP_AD.h"
#include "Game/Table/UpgradeTables.h"
#include "Game/Text/OlderUpgrades.h"
#include "Game/UI/Common/SelectedButton.h"
#include "Game/UI/Common/ShowEach.h"
#include "Game/UI/Hud/UIManager.h"
#include "Game/UI/Tutorial/TutorialManager.h"
#include "Game/UserData/UserData.h"

namespace fizz {
namespace {

// The values of UpgradeStageType.
constexpr int MartBuffs = 1;
constexpr int StaffBuffs = 2;

constexpr int FirstTutorialStage = 2;
constexpr float UnlockSeconds = 0.5f;

void ShowStageBuffs(PooledList<UpgradeMartStageElement>& rows, int type)
{
    const std::span<const int> buffs = GetTable<UpgradeStageTable>().GetTypeBuffList(type);
    rows.Resize(buffs.size());
    ShowEach(rows, buffs, &UpgradeMartStageElement::SetUpgradeData);
}

} // namespace

void UpgradePages::InitUpgradeData()
{
    InitLists();
    _roster.onEnableStaff.ConnectOnce(this, &UpgradePages::SetStaffData);
    SetStaffData();
    UIManager::Instance()->RefreshReddot(ReddotType::UpgradeProduct);
    UIManager::Instance()->RefreshReddot(ReddotType::UpgradeMart);
}

void UpgradePages::InitializePopup()
{
    PopupBase::InitializePopup();
    // The page is captured by value, as the loop's binding is gone by the time of the press. A
    // page without a tab gets no listener and is reached only from code.
    for (const auto& [page, parts] : pages) {
        if (parts.tab) {
            parts.tab->button->onClick.Connect(this, [this, page] { ShowPage(page); });
        }
    }
    UIManager::Instance()->SetReddotObject(ReddotType::UpgradeMart, 0, martReddot);
}

void UpgradePages::ShowPopup()
{
    PopupBase::ShowPopup();
    ShowPage(pageOrder);
    // This has to follow ShowPage, which lifts the block on closing and hides the overlay. The
    // unlock may set both again after its delay.
    TryUnlockUpgrade();
}

void UpgradePages::ShowPage(UpgradePage page)
{
    SelectPage(page, Text::MartUpgradesTitle, Text::MartUpgradesNote);
    martUnlockEffect->SetActive(false);
    martReddot->SetActive(false);
    if (page == UpgradePage::Mart) {
        SetUpgradeData();
    } else if (page == UpgradePage::MartStage) {
        ShowStageBuffs(martStageElements, MartBuffs);
    } else {
        SetStaffData();
        ShowStageBuffs(staffStageElements, StaffBuffs);
    }

    blockClose = false;
    tutorialBlockObject->SetActive(false);
    // The answer is kept before the step is cleared, so the effect shows on the first visit and
    // the next page change turns it off.
    const bool isFirstVisit = !CheckUnlockUprade(TutorialStep::Upgrade_StackMart);
    stackUnlockEffect->SetActive(isFirstVisit);
    if (isFirstVisit) {
        TutorialManager::Get().ClearTutorial(TutorialStep::Upgrade_StackMart);
    }
    UIManager::Instance()->ForceOnOffReddot(false, ReddotType::UpgradeMart);
}

// Remembers the page, so that the popup reopens on it. The page needs an entry in pages, since
// at() does not add a missing one.
void UpgradePages::SelectPage(UpgradePage page, int titleIndex, int commentIndex)
{
    pageOrder = page;
    for (const auto& [other, parts] : pages) {
        parts.scroll->node().SetActive(other == page);
        if (parts.tab) {
            parts.tab->SetSelected(other == page);
        }
    }
    pages.at(page).scroll->ScrollToStart();
    // A page that needs this text must turn it on after this call, as the price page does through
    // SetProductData.
    upgradeEmptyText->SetActive(false);
    infoTitle->SetText(GameUtil::GetDes(titleIndex));
    infoComment->SetText(GameUtil::GetDes(commentIndex));
}

void UpgradePages::SetUpgradeData()
{
    const std::vector<int> buffs = GetTable<UpgradeTable>().GetBuffList();
    martElements.Resize(buffs.size());
    ShowEach(martElements, buffs, [this](UpgradeMartElement& row, int buff) {
        row.SetBuffData(buff, {this, [this](int, int) { stackUnlockEffect->SetActive(false); }});
    });
}

void UpgradePages::SetStaffData()
{
    staffStageEmployElements.Resize(_roster.staffs.size());
    ShowEach(staffStageEmployElements, _roster.staffs, &UpgradeMartStageHireElement::SetUpgradeData);
}

// Also true below stage 2, so on stage 1 callers find nothing to unlock and no tutorial starts.
bool UpgradePages::CheckUnlockUprade(TutorialStep step)
{
    const UserData& user = UserData::Instance();
    return user.userTutorialData.IsTutorialCleared(step) || user.userStageData.stageIndex < FirstTutorialStage;
}

void UpgradePages::TryUnlockUpgrade()
{
    blockClose = false;
    if (!CheckUnlockUprade(TutorialStep::Upgrade_Mart)) {
        StartRoutine(IMenuUnlockProcess());
    }
}

Routine UpgradePages::IMenuUnlockProcess()
{
    co_await WaitSeconds(UnlockSeconds);
    // Once the step is cleared, opening the popup no longer starts this routine.
    TutorialManager::Get().ClearTutorial(TutorialStep::Upgrade_Mart);
    TEMP_AD::RunInterstitialADProcess();
    OnMartUnlocked();
}

} // namespace fizz
