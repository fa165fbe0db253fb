#pragma once

#include "Engine/Base/BigInt.h"
#include "Engine/Render/Sprite.h"
#include "Game/Core/SceneSingleton.h"
#include "Game/UI/Hud/Reddot.h"

#include <map>
#include <span>

namespace fizz {

class ADMain;
class Button;
class HUDButton;
class Label;
class MainButton;
class NoticeBubble;
class Rect;
struct RunningOffer;
struct ShopTableData;

// The HUD, and the layers that everything on the screen lies in. It lives for the whole run, while stages come and go
// under it. Each group below has a source file of its own; the builders are in UI/Templates.
class UIManager : public SceneSingleton<UIManager> {
public:
    // The layers, from the bottom up, above the joystick's. The first two lie in the world, at 100 pixels to the unit:
    // place their widgets with Node::SetPosition. The PopupManager's own node lies between the HUD and the front
    // popups.
    Ref<Node> inGameUITransform;    // Bubbles.
    Ref<Node> interactiveTransform; // The buttons over things that can be tapped.
    Ref<Node> hudTransform;
    Ref<Node> frontPopupTransform;
    Ref<Node> loadingTransform;
    Ref<Node> cutsceneTransform;
    Ref<Node> smallLoadingTransform;
    Ref<Node> systemPopupTransform; // Updates, maintenance, errors, the publisher's popups; the quit popup at times.
    Ref<Node> toastTransform;
    Ref<Node> adTransform;

    // The HUD's two halves, each as large as the screen, which keep clear of its unsafe margins.
    Ref<Node> hudTop;
    Ref<Node> hudBottom;

    // Places in the edge columns. Each stacks its active children, which are EdgeButtonSize wide.
    Ref<Node> stepPackageHolder; // Left.
    Ref<Node> packageHolder;
    Ref<Node> rewardBoostHolder; // Right.
    Ref<Node> buffAdObject;      // The advertisement offers; hidden until the tutorial's guard has been met.
    Ref<Node> bonusMoneyHolder;

    Ref<class Joystick> joystick;

    Rect& CanvasRect() const;

    // Whether a cutscene or an advertisement has the screen, and whether an advertisement has it.
    bool IsCovered() const;
    bool IsShowingAd() const;

    // The stage cycle: UIManager.cpp. In this order for every stage: as it starts to load, when its template is there,
    // three times while it is built, and as play starts.
    Ref<class StageProgressUI> stageProgressUI;
    void Init();
    void ResetStageUI();
    void SetStageProgressTitle(int stageIndex);
    void InitStageProgress();
    void InitStageUI();
    void StartStageUI();
    void HideHUD();

    // The goods bar, and where rewards fly to: UIManager.Goods.cpp. In front, it lies over the popups.
    Ref<Node> goodsObject;
    Ref<class GoodsElement> moneyElement;
    Ref<class GoodsElement> gemElement;
    Ref<Button> moneyShopButton;
    Ref<Button> gemShopButton;
    Ref<Node> starProgressTransform;
    Ref<Node> dailyMissionTransform;
    Ref<Node> shopButtonTransform;
    void SetGoodsToFront(bool isFront);
    Node& GetGoodsParent() const { return *goodsObject->Parent(); }

    // Toasts: UIManager.Toasts.cpp. A `value0` that is not empty takes the place of "{0}".
    std::vector<Ref<class ToastMessage>> toastMessages;
    void ShowToastMessage(std::string text, std::string_view value0 = {});
    void ShowToastMessage(int textIndex);

    // The mission panel, under the stage's label.
    Ref<class StageMissionProgress> stageMissionProgress;

    // Feature buttons: UIManager.Buttons.cpp. The missions show and unlock most of them; products, upgrades and the VIP
    // are also locked until the stage has what they need.
    Ref<HUDButton> menuButton;
    Ref<HUDButton> uploadButton;
    Ref<HUDButton> productManagementButton;
    Ref<HUDButton> stageManagementButton;
    Ref<HUDButton> shopManagementButton;
    Ref<HUDButton> costumesButton;
    Ref<HUDButton> vipButton;
    Ref<class StepPackageButton> stepButton;
    Ref<HUDButton> stageListButton;
    Ref<HUDButton> dailyMissionButton;
    Ref<HUDButton> roulettesButton;
    Ref<HUDButton> mailBoxButton;
    Ref<class ADBuffGroupButton> adBuffGroupButton;
    std::vector<Ref<class HUDPackageButton>> packageButtonList;
    Ref<Node> mailBoxRedDot;
    void TryShowButtons();
    void UpdateButtonLock();
    void UpdateMailBoxRedDot();
    // Stores the button's first state.
    static void SetButtonShowState(ButtonType type);

    // Red dots: UIManager.Reddots.cpp. A dot is known by its kind and sub id, and registering it again re-binds it. One
    // that is registered with an object leaves the registry when that object is destroyed, so its check may use
    // whatever holds the object. The other operations do nothing for a dot that is not registered.
    void InitReddot(ReddotType type, int subID, Ref<Node> object, ReddotCheckDelegate check);
    void InitGroupReddot(ReddotType type, int subID, Ref<Node> object);
    void RefreshReddot(ReddotType type, int subID = 0, bool isInit = false);
    void ForceOnOffReddot(bool isOn, ReddotType type, int subID = 0); // Until it is next looked at.
    void SetReddotObject(ReddotType type, int subID, Ref<Node> object);
    void RemoveReddot(ReddotType type, int subID);
    bool IsReddotOn(ReddotType type, int subID = 0) const;
    void RefreshAllCostumeLookbookReddot();

    // Notices: UIManager.Notices.cpp. One for the VIP, and one for each of the stage's issues.
    Ref<NoticeBubble> vipNoticeBubble;
    Ref<class ProductsBubble> vipProductBubble;
    std::vector<Ref<NoticeBubble>> noticeBubbles;
    void AddNotice(int issueIndex, Ref<Node> targetTransform, Sprite iconSprite);
    void RemoveNotice(int issueIndex);

    // The older HUD, all under an inactive node: UIManager.Older.cpp.
    Ref<Node> olderHud;
    Ref<Label> stageProgressTitle;
    Ref<class StageProgressBar> stageProgressBar;
    Ref<MainButton> upgradeButton;
    Ref<MainButton> stageUpgradeButton;
    Ref<MainButton> shopButton;
    Ref<MainButton> costumeButton;
    Ref<MainButton> rouletteButton;
    Ref<MainButton> dailyShopButton;
    Ref<MainButton> employmentButton;
    Ref<Button> eventGroupButton;
    Ref<Node> eventGroupReddot;
    Ref<Node> eventGroupButtonList;
    Ref<Button> adGroupButton;
    Ref<class CanvasGroup> adGroups;
    Ref<Node> meowBankHolder;
    Ref<class MeowBankButton> meowBankButton;
    Ref<Node> meowBankUnlockEffect;
    Ref<Node> adCostumeBankHolder;
    Ref<class ADCostumeBankButton> adCostumeBankButton;
    Ref<Node> aDCostumeBankUnlockEffect;
    void InitEmploymentButtonReddot(ReddotCheckDelegate checkAction);
    // Draws attention to whatever the step tutorial is waiting for.
    void UpdateLockStatus();
    void TryUnlockRoulette();
    void UnlockCostumeShop() { StartRoutine(IUnlockCostumeShop()); }
    void DeActiveAdTutorialEffect() { aDCostumeBankUnlockEffect->SetActive(false); }
    void DeActiveMeowBankTutorialEffect() { meowBankUnlockEffect->SetActive(false); }

    // Boosts, advertisement offers and bonus money: UIManager.Boosts.cpp.
    std::vector<Ref<ADMain>> adBuffButtons;
    Ref<Node> buffAlramObj; // Shown while one of those is idle.
    Ref<ADMain> autoADMain; // Nothing shows this one; the next two belong to the guard and the ATM.
    Ref<ADMain> guardADMain;
    Ref<ADMain> atmADMain;
    Ref<Button> rewardBoostButton;
    Ref<Node> rewardBoostReddot;
    Ref<Node> rewardBoostRemainTimeObject;
    Ref<Label> rewardBoostReaminTimeText;
    Ref<class BonusMoneyButton> bonusMoneyButton;
    // Once the tutorial's guard has been met: the reward boost is offered anew, and the rotating offers start again.
    void InitADProcess();
    // A buff for that many seconds of game time, in place of a boost of the same buff.
    void AddBoostProcess(int buffIndex, int buffValue, int duration);
    // The whole seconds that the boost of a buff has left, rounded up; 0 when none runs.
    int BoostRemainTime(int buffIndex) const;
    void KillAutoADBoostProcess(int buffType);
    bool IsADBuffGroupOpen() const;
    void StartADBuffTimeWarning();
    void EndADBuffTimeWarning();
    // While a mission drags on, bonus money is offered now and then, until it is taken.
    void StartBonusMoney();
    void StopBonusMoney();
    // The older HUD's boosts, which nothing binds.
    std::vector<Ref<ADMain>> buffADMains;
    void SetBuffAd();

    // Package buttons: UIManager.Packages.cpp. The shop's record hands over what is on offer; `reddotIndex` is the
    // timed group that is new.
    Ref<class TimePackageButton> timePackageButton;
    Ref<Node> timePackageArea;
    Sprite defaultTimePackageSprite;
    void InitPackageButtons(std::span<const ShopTableData> rows);
    void SetTimingPackageDatas(std::span<const RunningOffer> offers, int reddotIndex);
    void CloseTimePackageArea();

    // A second step button, which nothing shows at present.
    Ref<StepPackageButton> stepPackageButton;
    void SetStepPackageButton();

private:
    struct NoticeData {
        int index;
        Ref<Node> transform;
        Sprite sprite;
    };

    void Start() override { StartRoutine(CheckReddotRoutine()); }
    void InitOnce();

    void InitGoods();
    void InitShopButtons();

    std::vector<Ref<HUDButton>> MissionButtons() const;
    void InitFeatureButtons();
    void OnClickUpload();

    std::shared_ptr<Reddot> FindReddot(ReddotType type, int subID) const;
    void EvaluateReddot(ReddotType type, int subID, bool isInit, std::optional<bool> forced = {});
    void RemoveReddot(std::shared_ptr<Reddot> dot);
    Routine CheckReddotRoutine();
    void InitMainReddot();
    void InitUpgradeReddot();
    void InitCostumeReddot();

    void SetStepButton();
    Routine packageTimeProcess();

    void InitNotice();
    void ShowNoticeBubble();

    void InitOffers();
    void SetAdButtons();
    void BindBoost(ADMain& button, int adIndex, std::function<bool()> isGroupOpen);
    void ActiveAlram();
    static Routine AutoADBoostProcess(int buffIndex, int buffValue, int duration);
    void InitAutoADMain();
    Routine AutoADMainProcess(std::vector<int> offers);
    void InitRewardBoost();
    void ShowRewardBoost(bool isRunning);
    void OnClickRewardBoost();
    Routine RewardBoostProcess();
    Routine BonusMoneyProcess();

    void InitOlderButtons();
    Routine IUnlockRoulette();
    Routine IUnlockCostumeShop();

    bool _isInit = false;
    std::vector<std::shared_ptr<Reddot>> _reddotList; // Shared, since a check may change the list.
    std::vector<Ref<class PackageButton>> _packageButtons;
    std::vector<Ref<TimePackageButton>> _timePackageButtons;
    RoutineHandle _packageTimeProcess;
    BigInt _cacheMoneyAmount;
    BigInt _cacheGemAmount;
    std::vector<NoticeData> _currentNoticeData;

    std::map<int, RoutineHandle> _boostBuffRoutineDic;
    std::map<int, double> _boostEnds; // The game time at which the last boost of each buff ends.
    RoutineHandle _currentAutoADRoutine;
    int _currentADIndex = 0; // The buff of the rotating offer whose turn it is.
    RoutineHandle _rewardBoostRoutine;
    int _rewardBoostRemainTime = 0;
    RoutineHandle _bonusMoneyRoutine;
};

} // namespace fizz
