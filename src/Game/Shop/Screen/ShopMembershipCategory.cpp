/*
 * Drives the membership's block in the shop, with Status deciding what it shows and allows.
 * ShowMemberShip prepares the card and the buttons, Refresh picks the button for the current
 * status, and both click handlers ask Status again before they act. The purchase popup is given
 * Refresh as its callback, and a claimed reward ends in it too.
 */
#include "Game/Shop/Screen/ShopMembershipCategory.h"

#include "Engine/Widgets/Label.h"
#include "Game/Shop/Offers/Packages.h"
#include "Game/Shop/Offers/StoreFront.h"
#include "Game/Shop/Screen/ShopPackageElement.h"
#include "Game/UI/Common/CommonButton.h"
#include "Game/UI/Popup/PopupManager.h"
#include "Game/UserData/UserData.h"

namespace fizz {
namespace {

const ShopTableData& MembershipRow()
{
    return FindRow(GetTable<ShopTable>().DataList(), &ShopTableData::ShopCategory, ShopCategoryType::MemberShip);
}

} // namespace

ShopMembershipCategory::MembershipStatus ShopMembershipCategory::Status()
{
    const UserOtherData& record = UserData::Instance().userOtherData;
    // An Index of zero or less counts as no membership on sale. It is tested first, so the
    // purchase record does not matter in that case.
    if (MembershipRow().Index <= 0) {
        return MembershipStatus::None;
    }
    if (!record.isMembershipPurchased) {
        return MembershipStatus::UnPurchased;
    }
    return record.IsDailyMembershipAvaliable() ? MembershipStatus::Get_Ready : MembershipStatus::Get_Complete;
}

void ShopMembershipCategory::ShowMemberShip()
{
    const bool isSold = Status() != MembershipStatus::None;
    // Until the Guard step of the tutorial is cleared the block stays hidden, yet a membership on
    // sale is still set up below.
    node().SetActive(isSold && UserData::Instance().userTutorialData.IsTutorialCleared(TutorialStep::Guard));
    if (!isSold) {
        return;
    }
    purchaseButton->onButtonClickEvent.ConnectOnce(this, &ShopMembershipCategory::OnPurchaseButtonClicked);
    getRewardButton->onButtonClickEvent.ConnectOnce(this, &ShopMembershipCategory::TryGetMembershipReward);
    purchaseButton->buttonText->SetText(StoreFront::PriceLabel(MembershipRow().PurchaseKey));
    shopPackageElement->SetElement(MembershipRow(), {});
    Refresh();
}

void ShopMembershipCategory::Refresh()
{
    const MembershipStatus status = Status();
    purchaseButton->node().SetActive(status == MembershipStatus::UnPurchased);
    getRewardButton->node().SetActive(status != MembershipStatus::UnPurchased);
    getRewardButton->SetAvailable(status == MembershipStatus::Get_Ready);
}

void ShopMembershipCategory::OnPurchaseButtonClicked()
{
    if (Status() == MembershipStatus::UnPurchased) {
        PopupManager::Instance()->ShowMembershipPopup(MembershipRow(), {this, &ShopMembershipCategory::Refresh}, true);
    }
}

void ShopMembershipCategory::TryGetMembershipReward()
{
    const int package = MembershipRow().ItemId;
    // An empty package is turned away here; otherwise OnDailyMembershipReceived would be called
    // for a reward that holds nothing.
    if (Status() != MembershipStatus::Get_Ready || Packages::Contents(package).empty()) {
        return;
    }
    Packages::Grant(package, getRewardButton->node());
    UserData::Instance().userOtherData.OnDailyMembershipReceived();

    std::vector<std::pair<int, int>> received;
    for (const PackageTableData& row : Packages::Contents(package)) {
        // An item is listed with its amount and anything else with its time: an item with
        // ItemValue 50 gives 50, a row of another type with ItemTime 30 gives 30.
        received.emplace_back(row.ItemId, row.ItemType == PackageItemType::Item ? row.ItemValue : row.ItemTime);
    }
    PopupManager::Instance()->ShowGetItemPopup(std::move(received), false);
    Refresh();
}

} // namespace fizz
