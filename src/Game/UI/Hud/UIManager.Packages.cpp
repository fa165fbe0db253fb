/*
 * Fills the package buttons of the HUD and counts down the timed offers. Buttons are kept in lists
 * that grow when more are needed and do not shrink, so a new set of rows or offers reuses them and
 * switches off the surplus. SetTimingPackageDatas also starts the countdown if it is not running.
 * That routine tells the user's shop data which groups have run out.
 */
#include "Game/UI/Hud/UIManager.h"

#include "Engine/Scene/Node.h"
#include "Game/Core/PrefabKeys.h"
#include "Game/Core/PrefabManager.h"
#include "Game/UI/Buttons/PackageButtons.h"
#include "Game/UserData/UserData.h"

namespace fizz {
namespace {

void ShowOffer(TimePackageButton& button, const RunningOffer& offer, int reddotIndex)
{
    button.SetGroupData(GetTable<GroupTable>().GetData(offer.group));
    button.SetRemainTime(offer.remainSeconds);
    button.SetReddot(reddotIndex);
}

// Takes buttons from the pool until there are that many.
template <class T>
void Provide(std::vector<Ref<T>>& buttons, size_t count, const char* poolKey, Node& parent)
{
    // Does nothing when there are enough already. Given 5 buttons and a count of 3, all 5 stay in
    // the list, and the caller has to switch off the last 2.
    while (buttons.size() < count) {
        buttons.emplace_back(PrefabManager::Instance()->GetPrefab<T>(poolKey, parent));
    }
}

} // namespace

void UIManager::SetStepButton()
{
    // A stage index below 1 is looked up as stage 1.
    const int stage = std::max(UserData::Instance().userStageData.stageIndex, 1);
    // An index of 0 or less stands for no offer, and the button then keeps the data it had.
    if (const StepPackageTableData& offer = UserShopData::GetAvaliableStepPackageGroup(stage); offer.Index > 0) {
        stepButton->SetStepPackageData(offer);
    }
}

void UIManager::SetStepPackageButton()
{
    const auto& offer = UserShopData::GetAvaliableStepPackageGroup(UserData::Instance().userStageData.stageIndex);
    stepPackageButton->EnableStepPackageButton(offer.Index > 0);
    stepPackageButton->SetStepPackageData(offer);
}

void UIManager::InitPackageButtons(std::span<const ShopTableData> rows)
{
    Provide(_packageButtons, rows.size(), KEY_UI_BTN_Package, *packageHolder);
    // Runs over the buttons rather than the rows, so that those left from a longer list are
    // hidden. The row is read only while the index is within range.
    for (size_t i = 0; i < _packageButtons.size(); ++i) {
        _packageButtons[i]->node().SetActive(i < rows.size());
        if (i < rows.size()) {
            _packageButtons[i]->SetData(rows[i]);
        }
    }
    timePackageButton->node().SetAsLastSibling();
    stepPackageButton->node().SetAsLastSibling();
}

void UIManager::SetTimingPackageDatas(std::span<const RunningOffer> offers, int reddotIndex)
{
    // One routine serves all later sets of offers. A second one beside it would take off two
    // seconds for each that passes.
    if (!_packageTimeProcess.IsRunning()) {
        _packageTimeProcess = StartRoutine(packageTimeProcess());
    }
    CloseTimePackageArea();
    timePackageButton->EnableTimePackageButton(!offers.empty());

    // One offer has the button to itself. Several fold out of it.
    const size_t folded = offers.size() > 1 ? offers.size() : 0;
    // With one offer the folded count is 0, so the buttons in the area are all switched off and
    // the main button shows the offer. With three, the area shows three and the main button only
    // folds it in and out.
    Provide(_timePackageButtons, folded, KEY_UI_BTN_TimePackage, *timePackageArea);
    for (size_t i = 0; i < _timePackageButtons.size(); ++i) {
        _timePackageButtons[i]->EnableTimePackageButton(i < folded);
        if (i < folded) {
            ShowOffer(*_timePackageButtons[i], offers[i], reddotIndex);
        }
    }
    if (offers.size() == 1) {
        ShowOffer(*timePackageButton, offers.front(), reddotIndex);
    } else if (folded > 0) {
        timePackageButton->SetDefaultIcon(defaultTimePackageSprite);
        // The times now run on the folded buttons, so the main one carries none of its own.
        timePackageButton->SetRemainTime(0);
        timePackageButton->SetOnClick({this, [this] { timePackageArea->SetActive(!timePackageArea->IsActive()); }});
    }
}

void UIManager::CloseTimePackageArea()
{
    timePackageArea->SetActive(false);
}

// Ending a group refills the buttons, so that waits until all have counted. It ticks in real time, so that it goes on
// while game time stands still.
Routine UIManager::packageTimeProcess()
{
    while (true) {
        co_await WaitRealSeconds(1);
        // The results are collected by value. A refill may add to the button list, which would
        // invalidate the loop over it, and may give a button another group before the old one is
        // reported.
        std::vector expired{timePackageButton->ReduceTime()};
        for (const Ref<TimePackageButton>& button : _timePackageButtons) {
            expired.push_back(button->ReduceTime());
        }
        for (const std::optional<GroupTableData>& group : expired) {
            if (group) {
                UserData::Instance().userShopData.KillTimingPackageRemainTime(*group);
            }
        }
    }
}

} // namespace fizz
