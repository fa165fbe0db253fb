/*
 * Sells the packages of one group while its offer runs. ShowPackagePopup keeps the group, fills
 * the elements from its rows and starts timeProcess, which rewrites the time left each second and
 * closes the popup at the end. A tap goes from an element's button through its stored callback to
 * OnClickPurchase, which asks whether the offer still runs before the element grants its package.
 * Buttons, sold-out test and clock read the shared shop record afresh, so a grant has to be
 * recorded before they are consulted.
 */
#include "Game/Shop/Offers/PopupTimingPackage.h"

#include "Game/Core/GameUtil.h"
#include "Game/Core/TimeHelper.h"
#include "Game/Costume/Elements/CostumeBuffElement.h"
#include "Game/Costume/Wardrobe.h"
#include "Game/Shop/Offers/Packages.h"
#include "Game/Shop/Offers/ShopPackageItemElement.h"
#include "Game/Shop/Offers/StoreFront.h"
#include "Game/Text/Shop.h"
#include "Game/UI/Common/CommonButton.h"
#include "Game/UI/Hud/UIManager.h"
#include "Game/UserData/UserData.h"

#include <algorithm>

namespace fizz {
namespace {

UserShopData& Shop()
{
    return UserData::Instance().userShopData;
}

} // namespace

void ShopPackageSelectElement::SetData(const GroupElementTableData& groupElementData,
                                       Callback<ShopPackageSelectElement&> purchaseAction)
{
    _cachedGroupElementData = groupElementData;
    _purchaseAction = std::move(purchaseAction);
    ShopPackageItemElement::Fill(itemSlotElements, Packages::Contents(groupElementData.ItemId));
    sticker.Show(groupElementData.TagString);
    purchaseButton->buttonText->SetText(StoreFront::PriceLabel(groupElementData.PurchaseKey));
    SetPurchaseButton();
}

// Runs at filling and again after a grant. Old listeners go first, so that a refilled button does
// not answer one tap twice; a package that cannot be taken is left with none.
void ShopPackageSelectElement::SetPurchaseButton()
{
    const bool canTake = Shop().CanGroupElement(_cachedGroupElementData);
    purchaseButton->SetEnabledColor(canTake);
    checkImage->SetActive(!canTake);
    purchaseButton->RemoveAllListeners();
    if (canTake) {
        purchaseButton->AddListener(this, [this] { _purchaseAction(*this); });
    }
}

void ShopPackageSelectElement::Grant()
{
    Packages::Grant(_cachedGroupElementData.ItemId, purchaseButton->node());
    // Both records come before SetPurchaseButton, which asks the shop anew whether the package can
    // still be taken.
    Shop().userCurrentStageGroupData.push_back(_cachedGroupElementData.Index);
    Shop().AddPurchaseHistory(_cachedGroupElementData, 1);
    SetPurchaseButton();
}

void PopupTimingPackage::ShowPackagePopup(const GroupTableData& groupData, int remainTime)
{
    const auto rows = GetTable<GroupElementTable>().GetGroupElements(groupData.Index);
    if (rows.empty()) {
        return ClosePopup();
    }
    _group = groupData;
    ShowPopup();
    popupTitle->SetText(GameUtil::GetDes(groupData.Index));
    for (size_t i = 0; i < groupElements.size(); ++i) {
        groupElements[i]->node().SetActive(i < rows.size());
        if (i < rows.size()) {
            groupElements[i]->SetData(rows[i], {this, &PopupTimingPackage::OnClickPurchase});
            SetBuffElementsUI(rows[i].ItemId);
        }
    }
    StartRoutine(timeProcess(remainTime < 0 ? groupData.LimitedDuration : remainTime));
}

// Called for each shown row with fresh sums. A package that adds none returns early and leaves the
// summary as an earlier row set it.
void PopupTimingPackage::SetBuffElementsUI(int itemid)
{
    IdMap<int> sums;
    int mainBuff = 0;
    for (const PackageTableData& content : Packages::Contents(itemid)) {
        const CostumeTableData& costume = Wardrobe::RowOf(content.ItemId);
        if (const auto values = costume.GetBuffValuesByLevel(1); values.main > 0) {
            mainBuff = sums.contains(costume.MainBuff) ? mainBuff : costume.MainBuff;
            // The same buff adds up across costumes and ranks: a main value of 10 and a rare value
            // of 5 make 15.
            sums[costume.MainBuff] += values.main;
            sums[costume.RareBuff] += values.rare;
            sums[costume.UniqueBuff] += values.unique;
        }
    }
    if (sums.empty()) {
        return;
    }
    buffSummary->SetActive(true);
    mainBuffName->SetText(Wardrobe::BuffName(mainBuff));
    mainBuffText->SetText(Wardrobe::BuffValueText(mainBuff, sums[mainBuff]));

    // The main buff has a label of its own, and its total must be read before this erase. None
    // gets no line either.
    sums.erase(mainBuff);
    sums.erase(int(BuffType::None));
    buffElements.Resize(sums.size());
    for (size_t i = 0; const auto& [buff, sum] : sums) {
        buffElements[i++].SetData(buff, sum, 0, GradeType::None);
    }
}

bool PopupTimingPackage::IsRunning() const
{
    return std::ranges::count(Shop().GetRunningOffers(), _group.Index, &RunningOffer::group) > 0;
}

// After a purchase.
bool PopupTimingPackage::IsSoldOut() const
{
    // One purchase ends a ChooseOne group, even if other packages could still be taken.
    return _group.LimitedType == GroupLimitedType::ChooseOne ||
           std::ranges::none_of(GetTable<GroupElementTable>().GetGroupElements(_group.Index),
                                [](const auto& element) { return Shop().CanGroupElement(element); });
}

void PopupTimingPackage::OnClickPurchase(ShopPackageSelectElement& element)
{
    if (IsAnim() || !IsRunning()) {
        return OnClickClose();
    }
    element.Grant();
    if (IsSoldOut()) {
        Shop().KillTimingPackageRemainTime(_group);
        OnClickClose();
    }
    UIManager::Instance()->ShowToastMessage(GameUtil::GetDes(Text::ShopPurchased), GameUtil::GetDes(_group.Index));
    // Comes after the grant and the ending of the offer, so that the forced save holds both.
    StoreFront::CompletePurchase();
}

// Against the clock in universal time, and in real time, so that neither an absence nor an advertisement puts it
// behind the offer. A running offer ends as its record has it, and shows no more than its length, so that a clock
// set back while it shows lengthens nothing.
Routine PopupTimingPackage::timeProcess(int remainTime)
{
    const int64_t length = int64_t(_group.LimitedDuration) * TimeSpan::TicksPerSecond;
    int64_t end = TimeHelper::GetUniversalTime() + int64_t(std::max(remainTime, 0)) * TimeSpan::TicksPerSecond;
    while (true) {
        if (const auto start = Shop().userTimingPackageRemainTimeData.find(_group.Index);
            start != Shop().userTimingPackageRemainTimeData.end()) {
            // A recorded start overrides the time passed in: a length of 3600 seconds begun 3000
            // seconds ago leaves 600. If the record goes while the popup is open, the last end
            // stands.
            end = start->second + length;
        }
        const int64_t left = std::clamp<int64_t>(end - TimeHelper::GetUniversalTime(), 0, length);
        remainTimeText->SetText(GameUtil::ConvertTimeToUnit(int(left / TimeSpan::TicksPerSecond), true, 3));
        // Tested in ticks, not in the seconds shown: with half a second left the label already
        // reads zero, but one more round runs.
        if (left <= 0) {
            break;
        }
        co_await WaitRealSeconds(1);
    }
    co_await WaitWhile([this] { return IsAnim(); });
    OnClickClose();
}

} // namespace fizz
