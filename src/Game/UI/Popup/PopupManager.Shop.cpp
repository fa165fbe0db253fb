/*
 * Opens the shop, its offers and the roulette, mostly by packing the arguments into a show step
 * for AddPopup, which runs it at once or when the queue reaches it. The shop and the roulette are
 * held popups, while the offers are made from a template for each use, some under a key built from
 * the table row. ShowStartPopups walks a table of offers, and QueueStartPopup picks the opener
 * that each one needs, if it still applies.
 */
#include "Game/UI/Popup/PopupManager.h"

#include "Game/Core/GameConfig.h"
#include "Game/Core/PrefabKeys.h"
#include "Game/Shop/Offers/PopupPackage.h"
#include "Game/Shop/Offers/PopupStepPackage.h"
#include "Game/Shop/Offers/PopupTimingPackage.h"
#include "Game/Shop/Roulette/PopupRoulette.h"
#include "Game/Shop/Screen/PopupShop.h"
#include "Game/Shop/Screen/PopupShopItemInfo.h"
#include "Game/Shop/TEMP_AD.h"
#include "Game/Table/ConfigTables.h"
#include "Game/UI/Hud/UIManager.h"
#include "Game/UserData/UserData.h"

namespace fizz {
namespace {

// The table row names its own template: a Popup of "Foo" gives "KEY_Foo", which must be registered
// for the offer to open.
std::string TemplateKey(const std::string& popup)
{
    return "KEY_" + popup;
}

bool HasMetTheGuard()
{
    return UserData::Instance().userTutorialData.IsTutorialCleared(TutorialStep::Guard);
}

// Says whether there was anything to queue.
bool QueueStartPopup(PopupManager& popups, const StartPopupTableData& start, bool isOpenShop)
{
    const UserOtherData& other = UserData::Instance().userOtherData;
    UserShopData& shop = UserData::Instance().userShopData;
    const ShopTableData& row = GetTable<ShopTable>().GetData(start.PackageIndex);
    // The row is looked up for a roulette entry too. An Index of 0 or less counts as no row and
    // rules out an offer, whatever the entry's type.
    const bool isOffer = start.Type == StartPopupType::Shop && isOpenShop && row.Index > 0;
    const bool isMembership = row.Index == GameConfig::MemberShipPackageIndex;
    const Callback<> refresh{&shop, &UserShopData::InitPackages};

    // A roulette entry depends only on the free spins: with 1 of 2 used it is queued, with 2 of 2
    // it ends in the last branch, since isOffer needs the Shop type.
    if (start.Type == StartPopupType::Roulette && other.usedFreeRouletteCount < other.GetDailyFreeRouletteCount()) {
        popups.ShowRoulettePopup();
    } else if (isOffer && isMembership && !other.isMembershipPurchased) {
        // The membership goes by its purchased flag alone; the condition and limit checks are for
        // the other packages.
        popups.ShowMembershipPopup(row, refresh, false);
    } else if (isOffer && !isMembership && shop.CheckShopConditon(row) && shop.CheckShopLimit(row)) {
        popups.ShowPackagePopup(row, refresh, false);
    } else {
        return false;
    }
    return true;
}

} // namespace

void PopupManager::ShowShopPopup(int location, bool isOpenPlayerUpgrade)
{
    // An open shop moves to the new location directly. AddPopup without isFront would put the
    // request in the queue behind the open popups, the shop itself among them.
    if (popupShop->node().IsActive()) {
        return popupShop->ShowShopPopupByLocation(location, isOpenPlayerUpgrade);
    }
    // The goods come to the front only when the shop is really shown, not when it is queued.
    // OpenNext puts them back once no popup is open and none waits.
    const auto show = [=, this] {
        popupShop->ShowShopPopupByLocation(location, isOpenPlayerUpgrade);
        UIManager::Instance()->SetGoodsToFront(true);
    };
    AddPopup(*popupShop, show, false);
}

void PopupManager::ShowGemShop()
{
    ShowShopPopup(PopupShop::GemLocation, false);
}

void PopupManager::SetShopScrollPosition(int location)
{
    popupShop->SetScrollPosition(location);
}

void PopupManager::ShowTicketInfoPopup(int itemId)
{
    AddPopup<PopupShopItemInfo>(
        KEY_UI_Popup_Item_Info, [=](PopupShopItemInfo& popup) { popup.ShowTicketInfo(itemId); }, true);
}

void PopupManager::ShowPackagePopup(const ShopTableData& row, Callback<> purchaseCallBack, bool isFront)
{
    ShowPackagePopup(row, std::move(purchaseCallBack), {}, isFront);
}

void PopupManager::ShowPackagePopup(const ShopTableData& row, Callback<> purchaseCallBack, Callback<> closeCallback,
                                    bool isFront)
{
    // Capturing by value copies the row itself, not the reference, so a step that waits in the
    // queue does not depend on the caller's row.
    const auto show = [=](PopupPackage& popup) { popup.ShowPackage(row, purchaseCallBack, closeCallback); };
    AddPopup<PopupPackage>(TemplateKey(row.Popup), show, isFront);
}

void PopupManager::ShowMembershipPopup(const ShopTableData& row, Callback<> purchaseCallBack, bool isFront)
{
    const auto show = [=](PopupMemberShip& popup) { popup.ShowMemberShip(row, purchaseCallBack); };
    AddPopup<PopupMemberShip>(TemplateKey(row.Popup), show, isFront);
}

void PopupManager::ShowTimingPackagePopup(const GroupTableData& group, int remainTime, bool isFront)
{
    // Until the guard step of the tutorial is cleared, the offer is dropped, not kept for later.
    if (HasMetTheGuard()) {
        const auto show = [=](PopupTimingPackage& popup) { popup.ShowPackagePopup(group, remainTime); };
        AddPopup<PopupTimingPackage>(TemplateKey(group.Popup), show, isFront);
    }
}

void PopupManager::ShowStepPackagePopup(int groupIndex, bool isFront)
{
    AddPopup<PopupStepPackage>(
        KEY_UI_Popup_StepPackage, [=](PopupStepPackage& popup) { popup.ShowStepPackagePopup(groupIndex); }, isFront);
}

void PopupManager::ShowInfoStepPackagePopup(int packageIndex)
{
    AddPopup<PopupInfoStep>(
        KEY_UI_Popup_InfoStep, [=](PopupInfoStep& popup) { popup.ShowStepInfoPopup(packageIndex); }, true);
}

void PopupManager::ShowRoulettePopup()
{
    ShowHeld(*popupRoulette, false);
}

void PopupManager::ShowStartPopups(bool isPopup, bool isOffline, bool isPause, bool isOpenShop)
{
    // A pause alone stops here, but a pause with isOffline goes on to the offers.
    if ((isPause && !isOffline) || isPopup || !HasMetTheGuard()) {
        return;
    }
    int places = int(GameConfig::Const_StartPopup_Count()) - (isOffline ? 1 : 0); // The offline earnings take one.
    for (const StartPopupTableData& start :
         GetTable<StartPopupTable>().GetStartPopupData(TEMP_AD::GetNationalGroupID())) {
        // An entry with PackageIndex 0 has no package to ask about, so it is due without the
        // IsStillOffered check.
        const bool isDue = start.PackageIndex == 0 || UserData::Instance().userShopData.IsStillOffered(start);
        // The order counts, because QueueStartPopup already opens or queues the popup: it must not
        // run once the places are used up. A refused entry costs no place. With 2 places and
        // entries refused, taken, taken, due, the second and third are shown and the fourth is
        // left out.
        if (places > 0 && isDue && QueueStartPopup(*this, start, isOpenShop)) {
            --places;
        }
    }
}

} // namespace fizz
