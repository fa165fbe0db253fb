/*
 * Opens the reward, shop and offline popups, some made from a prefab key and some held as fields.
 * The offline reward works in two steps: CountOfflineTime records the time away as owed in the
 * user's data, and ShowOwedOfflineReward shows whatever is owed there. A debt can therefore be
 * shown by a later call than the one that counted it.
 */
#include "Game/UI/Popup/PopupManager.h"

#include "Game/Core/GameConfig.h"
#include "Game/Core/PrefabKeys.h"
#include "Game/Core/PrefabManager.h"
#include "Game/Shop/Rewards/PopupADReward.h"
#include "Game/Shop/Rewards/PopupDiamond.h"
#include "Game/Shop/Rewards/PopupGetItem.h"
#include "Game/Shop/Rewards/PopupLackItem.h"
#include "Game/Shop/Rewards/PopupMoneyShop.h"
#include "Game/Shop/Rewards/PopupOfflineReward.h"
#include "Game/Table/ShopTables.h"
#include "Game/Table/StageTables.h"
#include "Game/UserData/UserData.h"

namespace fizz {

void PopupManager::ShowGetItemPopup(std::vector<std::pair<int, int>> itemData, bool isFull)
{
    // The closure takes over the list, so it stays valid after this method returns.
    const auto show = [items = std::move(itemData)](PopupGetItem& popup) { popup.ShowGetItemPopup(items); };
    // One class serves both prefabs; isFull only picks the layout.
    AddPopup<PopupGetItem>(isFull ? KEY_UI_Full_GetItem : KEY_UI_Popup_GetItem, show, true);
}

void PopupManager::ShowGetCostumePopup(std::vector<std::pair<int, int>> itemData, Callback<> confirmcb)
{
    const auto show = [=](PopupGetItem& popup) { popup.ShowGetCostumePopup(itemData, confirmcb); };
    AddPopup<PopupGetItem>(KEY_UI_Popup_GetItem, show, true);
}

void PopupManager::ShowGetFullItemPopup(const ShopTableData& itemData)
{
    AddPopup<PopupGetItem>(KEY_UI_Full_GetItem, [=](PopupGetItem& popup) { popup.ShowPackageItem(itemData); }, true);
}

void PopupManager::ShowLackItemPopup(GoodsType goodsType, const BigInt& consumeAmount, Callback<> closeCallback,
                                     bool isShowShop)
{
    const auto show = [=, this] {
        popupLackItem->ShowLackItemPopup(goodsType, consumeAmount, closeCallback, isShowShop);
    };
    AddPopup(*popupLackItem, show, true);
}

void PopupManager::ShowADRewardPopup(int reward)
{
    AddPopup<PopupADReward>(
        KEY_UI_Popup_ADReward, [=](PopupADReward& popup) { popup.ShowADRewardPopup(reward); }, true);
}

void PopupManager::ShowDiamondPopup()
{
    ShowHeld(*popupDiamond, false);
}

void PopupManager::ShowMoneyShopPopup()
{
    // On stage 1-1 the request is silently ignored.
    if (UserData::Instance().userStageData.stageIndex != StageId(1, 1)) {
        ShowHeld(*popupMoneyShop, true);
    }
}

bool PopupManager::ShowOfflinePopup(int64_t savedTick, int64_t offlineTime)
{
    // The result is not needed: even if this absence does not count, an earlier one may still be
    // owed.
    CountOfflineTime(savedTick, offlineTime);
    return ShowOwedOfflineReward();
}

bool PopupManager::CountOfflineTime(int64_t savedTick, int64_t offlineTime)
{
    // Nothing is counted before the Guard step is cleared, without a saved time, or below the
    // minimum; an absence of exactly the minimum counts.
    if (!UserData::Instance().userTutorialData.IsTutorialCleared(TutorialStep::Guard) || savedTick <= 0 ||
        float(offlineTime) < GameConfig::Time_Offline_Money_Min()) {
        return false;
    }
    UserData::Instance().userTimeData.OweOfflineTime(offlineTime, GetOfflineTimeCap());
    return true;
}

bool PopupManager::ShowOwedOfflineReward()
{
    // A function and not a value, so that the closure below reads the debt when the popup is
    // shown, with anything added in the meantime.
    const auto owed = [] { return UserData::Instance().userTimeData.OwedOfflineTime(); };
    if (!UserData::Instance().userTutorialData.IsTutorialCleared(TutorialStep::Guard) || owed() <= 0) {
        return false;
    }
    // A reward that is still unpaid is updated to the full debt, so a second popup never offers
    // the same time.
    if (_offlineReward && _offlineReward->IsUnpaid()) {
        _offlineReward->ShowGap(owed());
        return true;
    }
    _offlineReward = MakePopup<PopupOfflineReward>(KEY_UI_Popup_OfflineReward, true);
    // If the popup cannot be made, the time stays owed and a later call can try again.
    if (!_offlineReward) {
        return false;
    }
    AddPopup(*_offlineReward, {_offlineReward.Get(), [this, owed] { _offlineReward->ShowOfflinePopup(owed()); }}, true);
    return true;
}

void PopupManager::ShowOfflinePopup()
{
    // Made on first use and then kept; if that fails, the next call tries again.
    if (!popupOffline) {
        popupOffline = MakePopup(KEY_UI_Popup_Offline, true);
    }
    if (popupOffline) {
        ShowHeld(*popupOffline, true);
    }
}

void PopupManager::CloseOfflinePopup()
{
    if (popupOffline) {
        // This is the request, not the immediate close, so it plays the closing clip and has no
        // effect while the popup is still opening.
        popupOffline->OnClickClose();
    }
}

} // namespace fizz
