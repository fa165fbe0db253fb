#pragma once

#include "Engine/Base/Signal.h"
#include "Game/Core/SceneSingleton.h"
#include "Game/Table/Enums/Goods.h"
#include "Game/Table/Enums/Mission.h"
#include "Game/UI/Popup/PopupBase.h"
#include "Game/UI/Tutorial/TutorialArrow.h"

#include <deque>

namespace fizz {

class BigInt;
class KenroPopup;
class Sprite;
class PopupOfflineReward;
struct CostumeTableData;
struct CostumeUserData;
struct ShopTableData;

// Decides when a popup opens: one at a time on the normal layer, where later ones wait their turn, and at once on the
// front layer. It answers the back key, on what the player sees on top, the publisher's popups included; and it has
// an opener for every popup.
//
// Adding a popup, with PopupClose (held by the scene) and PopupNormal (made for each use) as the examples:
//
// 1. Its class derives from PopupBase. Its builder, in the feature's Templates/, starts with kit::Popup<T>,
//    kit::PagePopup<T> or kit::OverlayPopup<T> (see UI/Templates/GenericPopups.cpp).
// 2. Held by the scene: a Ref in the feature's group below, set by the feature's Build...Popups(PopupManager&), which
//    App/MainScene.cpp calls. That is before the tables and the record load, so its rows are made when it is shown.
//    Made for each use: PrefabManager::RegisterPopup in the feature's Register...Templates, called by
//    App/Registries.cpp.
// 3. Its opener is declared in the feature's group below, and written in Popup/PopupManager.<Feature>.cpp:
//
//        AddPopup(*popupClose, [this] { popupClose->ShowPopup(); }, false);
//        AddPopup<PopupNormal>(KEY_UI_Popup_Normal, [=](PopupNormal& popup) { popup.ShowNormalPopup(...); }, isFront);
//
//    The show step may run much later, so it captures its arguments by value.
// 4. One line in tools/Drive/Popups/<Feature>.cpp gives it to the driver's `popups` and `open`.
class PopupManager : public SceneSingleton<PopupManager> {
public:
    // The one way to open a popup. `popupCB` is the show step; after it the popup is listed and drawn above its
    // siblings, unless the step left it inactive.
    void AddPopup(PopupBase& popup, Callback<> popupCB, bool isFront);
    // The same where the show step is just ShowPopup.
    void ShowHeld(PopupBase& popup, bool isFront) { AddPopup(popup, {&popup, &PopupBase::ShowPopup}, isFront); }

    // The same for a new copy of a registered template. False when there is none, or it is not a T.
    template <class T, std::invocable<T&> Show>
    bool AddPopup(std::string_view key, Show show, bool isFront, bool isDestroy = true)
    {
        T* popup = MakePopup<T>(key, isDestroy);
        if (popup) {
            AddPopup(*popup, {popup, [popup, show = std::move(show)] { show(*popup); }}, isFront);
        }
        return popup != nullptr;
    }

    // For a popup that has closed, listed or not. When none is left open, the next in the queue has its turn.
    void ClosePopup(PopupBase& popup);

    // Drops the waiting openers, and asks every open popup to close but the notice of a save that still cannot be
    // written: what the player does next is not on the disk either.
    void CloseAllPopup();

    bool IsPopup() const { return !_currentPopups.empty(); }

    // In order of opening.
    const std::vector<Ref<PopupBase>>& CurrentPopups() const { return _currentPopups; }

    // The developer switch. A listener is held once, however often it is added.
    template <class Owner, class F>
    void AddActivateCheatEvent(Owner* owner, F listener)
    {
        _activateCheat.ConnectOnce(owner, std::move(listener));
    }
    void ActivateCheat(bool isCheat) { _activateCheat(isCheat); }

    // Runs the callback once a check of the network has been asked for, which nothing does at present.
    Routine CheckNetwork(Callback<> checkcallback);

    // Clears the screen for the review request, and waits 5 s and for no popup to be open; the request itself is
    // switched off.
    void ShowSpecialPackageReview();

    // Messages: PopupManager.Generic.cpp. The update, maintenance and error popups lie above the loading screen and
    // cannot be closed; the quit popup lies above it, a cutscene and the dim of a lost connection while they are
    // there, and above the publisher's notices meanwhile; then above what was open when it was asked, until it is
    // answered, and under what opens after it.
    Ref<class PopupClose> popupClose;
    Ref<class PopupNormal> popupError;
    void ShowClosePopup();
    void ShowNormalPopup(int titleIndex, Sprite image, int mainIndex, int subIndex, int leftIndex,
                         Callback<> onClickLeft, int rightIndex, Callback<> onClickRight, bool isFront);
    void ShowUpdatePopup(int titleIndex, int mainIndex, int subIndex, int leftIndex, Callback<> onClickLeft,
                         Language language);
    void ShowMaintenancePopup(std::string title, Language language, int leftIndex, Callback<> onClickLeft);
    void ShowErrorPopup(Language language, Callback<> onClickQuit);
    // The save could not be read, nor its good copy: a new game has begun, and the damaged files lie in `folder`.
    void ShowNewGamePopup(std::string folder);
    // The save cannot be written, for that reason in the system's words; the game goes on trying.
    void ShowSaveFailedPopup(std::string reason);

    // The menu, the account and the mail: PopupManager.Menu.cpp.
    Ref<class PopupMenu> popupMenu;
    Ref<class PopupDataSave> popupDataSave;
    Ref<class PopupDataLoad> popupDataLoad;
    Ref<class PopupMail> popupMailBox;
    void ShowMenuPopup();
    void ShowLoadingMenePopup();
    void ShowInhousePopup();
    void ShowDataSavePopup();
    void ShowDataLoadPopup();
    void ShowMailBoxPopup();
    void ShowMailPopup();
    void ShowCouponPopup();
    void ShowChangeLanguagePopup();
    void ShowInquiryPopup();
    void ShowAccountPopup();

    // Missions: PopupManager.Mission.cpp.
    Ref<class PopupStageMissionList> popupStageMissionList;
    Ref<class PopupPeriodicMissionList> popupPeriodicMissionList;
    void ShowStageMissionListPopup();
    void ShowPeriodicMissionListPopup();
    void CloseStageMissionListPopup();
    // The popups that follow a stage while they are closed: as it is built, and before the next one loads.
    void InitStagePopups();
    void ResetStagePopups();

    // The tutorial: PopupManager.Tutorial.cpp. The first is for the TutorialManager; the second shows a lesson.
    class PopupTutorial* ShowTutorialPopup(TutorialStep step, Ref<Node> target, bool isBlock, TutorialArrow::Dir dir);
    void ShowTutorialPopup(std::string_view key, Ref<Node> target, bool isFront);
    void ShowGuardInfo();

    // Rewards, shortages and the offline earnings: PopupManager.Rewards.cpp. The reward popups grant nothing; their
    // pairs are an id with its count, seconds or level. The shortage popup is given the whole price.
    Ref<class PopupLackItem> popupLackItem;
    Ref<class PopupDiamond> popupDiamond;
    Ref<class PopupMoneyShop> popupMoneyShop;
    Ref<PopupBase> popupOffline;
    void ShowGetItemPopup(std::vector<std::pair<int, int>> itemData, bool isFull);
    void ShowGetCostumePopup(std::vector<std::pair<int, int>> itemData, Callback<> confirmcb);
    void ShowGetFullItemPopup(const struct ShopTableData& itemData);
    void ShowLackItemPopup(GoodsType goodsType, const BigInt& consumeAmount, Callback<> closeCallback, bool isShowShop);
    void ShowADRewardPopup(int reward);
    void ShowDiamondPopup();
    void ShowMoneyShopPopup(); // Not on the first stage.
    // The offer of the offline earnings: an absence that it counts (from a stored visit, at least the minimum, once
    // the guard has been met) is owed until it is collected. One offer shows all that is owed: an absence while it
    // is open adds to it. False when nothing is owed.
    bool ShowOfflinePopup(int64_t savedTick, int64_t offlineTime);
    bool CountOfflineTime(int64_t savedTick, int64_t offlineTime); // Owed, and offered later.
    bool ShowOwedOfflineReward();
    void ShowOfflinePopup(); // The notice that there is no connection.
    void CloseOfflinePopup();

    // Upgrades and the stage lists: PopupManager.Upgrade.cpp.
    Ref<class PopupProductManagement> popupProductManagement;
    Ref<class PopupStageManagementUpgrade> popupStageManagementUpgrade;
    Ref<class PopupManagerUpgrade> popupManagerUpgrade;
    Ref<class PopupStageList> popupStageList;
    Ref<class PopupThemaList> popupThemaList;
    void InitPopup(); // The two lists, which are kept until ResetThemaPopup or a change of theme.
    void ResetThemaPopup();
    void InitUpgradePopups();
    // With a product it opens on that page, and points at the row for that kind of mission.
    void ShowProductManagementPopup(int index = 0, MissionCategoryType missionCategoryType = {});
    void HideProductPriceArrow();
    void ShowStageManagementUpgradePopup();
    void ShowManagerUpgradePopup(Callback<> closecb);
    void CloseManagerUpgradePopup();
    bool IsCloseManagerUpgradePopup() const; // True while it is open.
    void ShowStageListPopup();
    void CloseStageListPopup();
    void ShowNextStageToStageListPopup();
    void BlockScrollOfStageListPopup(bool isBlock);
    void ShowThemaListPopup();
    void CloseThemaListPopup();
    void ShowStageClearPopup();
    void ShowStoryCutscenePopup(int themaIndex);
    void ShowMoveStagePopup();

    // The VIP: PopupManager.Vip.cpp.
    Ref<class PopupVIPCustomer> popupVIPCustomer;
    void ShowVIPCustomerPopup();
    void CloseVIPCustomerPopup();

    // Costumes: PopupManager.Costume.cpp.
    Ref<class PopupGachaSelect> popupGachaSelect;
    Ref<class PopupGacha> popupGacha;
    Ref<class PopupCostume> popupCostume;
    Ref<class PopupCombineCostume> popupCombineCostume;
    Ref<class PopupCostumeInfo> popupCostumeInfo;
    Ref<class PopupCostumeBuffInfo> popupCostumeBuffInfo;
    Ref<class PopupCostumeEnhancement> popupCostumeEnhancement;
    Ref<class PopupCostumeLevelUp> popupCostumeLevelUp;
    Ref<class PopupCombineResult> popupCombineResult;
    Ref<class PopupCostumeWarning> popupCombineWarning;
    Ref<class PopupCostumeReset> popupCostumeReset;
    void ShowGachaSelectPopup(const ShopTableData& data);
    void ShowGachaPopup(int gachaIndex, int gachaCount, GoodsType ticketType, bool isAD, int ticketsPerDraw = 1);
    void ShowCostumePopup();
    void ShowCombineCostumePopup(Callback<> closecb);
    void ShowCostumeInfoPopup(const CostumeTableData& row);
    void ShowCostumeInfoPopup(const CostumeUserData& costume, bool isEquiped);
    void ShowCostumeBuffInfoPopup();
    void ShowCostumeEnhancementPopup(const CostumeUserData& costume);
    void ShowCostumeLevelUpPopup(const CostumeUserData& costume, int addlv);
    void ShowCostumeConbinePopup(const std::vector<CostumeUserData>& materials, const CostumeUserData& costume);
    void ShowCostumeEnhancementWarningPopup(int cardidx, int quentity, Callback<bool> onCombineCB);
    void ShowCostumeResetPopup(const CostumeUserData& costume);
    void CloseCostumePopup();
    void CloseCombineCostumePopup();
    bool IsCloseCombineCostumePopup() const; // True while it is open.
    void UpdateCostumePopup();
    void InitUserPopups(); // After the record has been replaced.

    // The shop and its offers: PopupManager.Shop.cpp. A location is the position of a section of the shop's list.
    Ref<class PopupShop> popupShop;
    Ref<class PopupRoulette> popupRoulette;
    void ShowShopPopup(int location, bool isOpenPlayerUpgrade);
    void ShowGemShop();
    void SetShopScrollPosition(int location);
    void ShowTicketInfoPopup(int itemId);
    void ShowPackagePopup(const ShopTableData& row, Callback<> purchaseCallBack, bool isFront);
    void ShowPackagePopup(const ShopTableData& row, Callback<> purchaseCallBack, Callback<> closeCallback,
                          bool isFront);
    void ShowMembershipPopup(const ShopTableData& row, Callback<> purchaseCallBack, bool isFront);
    void ShowTimingPackagePopup(const struct GroupTableData& group, int remainTime, bool isFront);
    void ShowStepPackagePopup(int groupIndex, bool isFront);
    void ShowInfoStepPackagePopup(int packageIndex);
    void ShowRoulettePopup();

    // Queues the first few offers that the StartPopupTable still has for this player. Nothing calls it at present.
    void ShowStartPopups(bool isPopup, bool isOffline, bool isPause, bool isOpenShop);

    // Features that are switched off: these open nothing.
    void ShowDailyShopPopup() {}
    void ShowCostumeTablePopup() {}
    void ShowWifiCheckPopup(const Callback<bool>&) {}
    void ShowUpgradePopup() {}
    void ShowStageUpgradePopup() {}
    void ShowEmploymentPopup() {}
    void ShowStageSituationPopup() {}
    void ClearTutorialSituationPopup() {}
    void CloseStageSituationPopup() {}
    void ShowMeowBankPopup() {}
    void ShowADCostumePopup() {}
    void ShowStageStatePopup() {}
    bool IsPopupShowingFromReddot(ReddotType) const { return false; }

private:
    struct Opener {
        Ref<PopupBase> popup;
        Callback<> show;
    };

    void Update() override;

    PopupBase* MakePopup(std::string_view key, bool isDestroy);
    // A new copy of a registered template that is a T; none, and nothing left over, when it is not.
    template <class T>
    T* MakePopup(std::string_view key, bool isDestroy)
    {
        PopupBase* made = MakePopup(key, isDestroy);
        T* popup = dynamic_cast<T*>(made);
        if (!popup && made) {
            made->node().Destroy();
        }
        return popup;
    }
    void Open(const Opener& opener);
    void OpenNext();
    bool TakesBackKey() const;
    PopupBase& TopPopup() const;
    static KenroPopup* TopPublishersPopup();
    // While the loading screen or a cutscene lies over the popups, only those raised above them are seen.
    static bool IsHiddenByCover(const PopupBase& popup);
    void PlaceClosePopup();
    void LowerClosePopup();
    Routine SpecialPackageReview();

    std::deque<Opener> _popupQueue;
    std::vector<Ref<PopupBase>> _currentPopups;
    Ref<PopupTutorial> _popupTutorial;      // Once it is made, the back key does nothing.
    Ref<Node> _closePopupLayer;             // Where the quit popup lay before it rose over a cover.
    Ref<PopupOfflineReward> _offlineReward; // The one offer of all that is owed, while it is open.
    Ref<PopupNormal> _saveFailedPopup;      // The one notice of a save that cannot be written, while it is open.
    Signal<bool> _activateCheat;
    bool _networkcheck = true;
};

} // namespace fizz
