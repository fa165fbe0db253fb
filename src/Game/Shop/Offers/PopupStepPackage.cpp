/*
 * Runs a package sold in steps, and a small popup that presents the figure a package contains.
 * ShowStepPackagePopup filters the steps, gives each an element and scrolls to the first one not
 * yet taken. A tap on an element comes back to OnStepPackagePurchaseStart, which grants the step
 * according to its price type and refreshes the elements. The arrow methods place pooled arrows in
 * the gaps of the step grid.
 */
#include "Game/Shop/Offers/PopupStepPackage.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/Node.h"
#include "Engine/Widgets/Label.h"
#include "Engine/Widgets/ScrollView.h"
#include "Game/Core/GameConfig.h"
#include "Game/Core/GameUtil.h"
#include "Game/Service/FirebaseManager.h"
#include "Game/Shop/Offers/Packages.h"
#include "Game/Shop/Offers/StoreFront.h"
#include "Game/Shop/TEMP_AD.h"
#include "Game/Text/Common.h"
#include "Game/Text/Offers.h"
#include "Game/UI/Common/CommonButton.h"
#include "Game/UI/Hud/UIManager.h"
#include "Game/UserData/UserData.h"

#include <algorithm>

namespace fizz {
namespace {

// The values of a step's UserCheck.
constexpr int OnlyWithAds = 1;
constexpr int OnlyWithoutAds = 2;

} // namespace

// True for a player who owns the item that removes reward advertisements; StepsOf chooses the
// steps by it.
bool PopupStepPackage::IsSpecialStep()
{
    return UserData::Instance().HasItems(GameConfig::RemoveRewardADIndex);
}

std::vector<StepPackageElementTableData> PopupStepPackage::StepsOf(int groupID)
{
    auto steps = GetTable<StepPackageElementTable>().GetStepPackageElementData(groupID);
    // Holds the value to drop, not the one to keep. An owner of the item loses the steps marked 1
    // and others lose those marked 2, while a step with any other value, such as 0, stays for
    // both.
    const int forOthers = IsSpecialStep() ? OnlyWithAds : OnlyWithoutAds;
    std::erase_if(steps, [=](const auto& step) { return step.IsEnabled == 0 || step.UserCheck == forOthers; });
    return steps;
}

void PopupStepPackage::ShowStepPackagePopup(int stepGroupID)
{
    ShowPopup();
    const std::vector<StepPackageElementTableData> steps = StepsOf(stepGroupID);
    stepElementList.Resize(steps.size());
    for (size_t i = 0; i < steps.size(); ++i) {
        stepElementList[i].SetStepPackageElement(steps[i].Index, {this, &PopupStepPackage::OnStepPackagePurchaseStart});
    }
    // No step has just been taken when the popup opens, so 0 goes in where a step's index is
    // passed after a purchase.
    RefreshElements(0);
    StartRoutine(OpenDelay());
}

void PopupStepPackage::RefreshElements(int newSoldIndex)
{
    for (const Ref<StepPackageElement>& element : stepElementList) {
        element->RefreshElement(newSoldIndex);
    }
}

// The list starts at the first step that is still to be taken.
Routine PopupStepPackage::OpenDelay()
{
    // Scrolling is off while the offset is set, and for a tenth of a second after, so that input
    // cannot move the list meanwhile.
    listScroll->SetEnabled(false);
    // The elements' positions are read just below, so the layout has to be brought up to date
    // first.
    panel->Get<Rect>()->LayOutNow();
    const auto next = std::ranges::find_if(stepElementList, [](const auto& element) { return !element->IsPuchase(); });
    if (next != stepElementList.end()) {
        const float x = (*next)->node().LocalPosition().x - stepElementList[0].node().LocalPosition().x;
        // Limited to the end of the scroll range: a step 600 to the right of the first, in a range
        // of 500, gives 500. When every step is taken, the offset is left as it was.
        listScroll->SetOffset({std::min(x, listScroll->Range().x), 0});
    }
    co_await WaitSeconds(0.1f);
    listScroll->SetEnabled(true);
}

void PopupStepPackage::OnStepPackagePurchaseStart(StepPackageElement& stepElement)
{
    // A copy, because the callback below can run after the element has gone.
    const StepPackageElementTableData step = stepElement.ElementData();

    // An advertisement may outlast the popup, and its reward is due all the same.
    const auto take = [step, popup = Ref<PopupStepPackage>(*this),
                       button = Ref<Node>(stepElement.purchaseButton->node())] {
        StepPackageElement::GiveElementReward(step, button);
        // The reward has been given by now; only the refresh needs the popup.
        if (popup) {
            popup->RefreshElements(step.Index);
        }
    };
    if (step.PriceType == ShopPriceType::None) {
        take();
    } else if (step.PriceType == ShopPriceType::AD) {
        const auto apologize = [] { UIManager::Instance()->ShowToastMessage(Text::AdFailed); };
        TEMP_AD::ShowRewardAD(RecordBuffType::open_pkg, RecordBuffType_Kenro::open_pkg, take, apologize);
    } else if (step.PriceType == ShopPriceType::IAP) {
        // The reward comes first, then the records of the sale, and CompletePurchase last.
        take();
        StoreFront::LogPurchase(step.PurchaseKey, step.ItemName);
        const int stage = UserData::Instance().userStageData.stageIndex;
        FirebaseManager::LogEvent("iap_chapter_special",
                                  {{"count", step.ItemName}, {"stage_index", std::to_string(stage)}});
        StoreFront::CompletePurchase();
    }
}

Vec2 PopupStepPackage::GetElementPosition(int row, int col) const
{
    // One cell plus one gap. With cells of 200 by 100, gaps of 20 by 10 and a top padding of 30,
    // row 1 and column 2 give x = 440 and y = -140; y is negative because rows run downward.
    const Vec2 pitch = stepGrid.elementSize + stepGrid.spacing;
    return {pitch.x * float(col), -(stepGrid.topPadding + pitch.y * float(row))};
}

void PopupStepPackage::AddArrow(Vec2 position, float degrees, size_t count)
{
    // `count` is the index of the arrow wanted, so the pool grows to one more than it: index 2 in
    // an empty pool makes three arrows. Existing ones are used again.
    while (_arrows.size() <= count) {
        _arrows.emplace_back(makeArrow());
    }
    _arrows[count]->node().SetActive(true);
    _arrows[count]->node().SetLocalRotation(degrees);
    _arrows[count]->SetAnchoredPosition(position);
}

void PopupStepPackage::AddHorizontalArrow(bool isRight, Vec2 element, size_t count)
{
    const Vec2 size = stepGrid.elementSize;
    // Halfway across the gap to the right of `element`, at half its height. An arrow to the left
    // lies in the same gap, so `element` is the left cell of the pair in both cases.
    AddArrow(element + Vec2{size.x + stepGrid.spacing.x / 2, -size.y / 2}, isRight ? 0 : 180, count);
}

void PopupStepPackage::AddBottomArrow(Vec2 element, size_t count)
{
    const Vec2 size = stepGrid.elementSize;
    // The middle of the gap below the cell. An arrow at 0 degrees points right, so -90 turns it
    // down.
    AddArrow(element + Vec2{size.x / 2, -size.y - stepGrid.spacing.y / 2}, -90, count);
}

std::optional<StepPackageRewardType> PopupInfoStep::FigureOf(int packageID)
{
    for (const PackageTableData& row : Packages::Contents(packageID)) {
        // Other item ids pass through the cast too, and simply match neither figure. The first
        // match decides.
        const auto reward = StepPackageRewardType(row.ItemId);
        if (reward == StepPackageRewardType::Guard || reward == StepPackageRewardType::NPC) {
            return reward;
        }
    }
    return std::nullopt;
}

void PopupInfoStep::ShowStepInfoPopup(int packageID)
{
    const std::optional<StepPackageRewardType> figure = FigureOf(packageID);
    if (!figure) {
        // A package without either figure has nothing to present, so the popup closes before it is
        // shown.
        return ClosePopup();
    }
    ShowPopup();
    const bool isGuard = figure == StepPackageRewardType::Guard;
    popupTitle->SetText(GameUtil::GetDes(isGuard ? Text::StepGuardTitle : Text::StepStaffTitle));
    infoGuardObject->SetActive(isGuard);
    infoNPCObject->SetActive(!isGuard);
    if (isGuard) {
        // Set after the guard's object has been made active above.
        guardAnimator->SetTrigger("Run");
    }
}

} // namespace fizz
