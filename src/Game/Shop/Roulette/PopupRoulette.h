#pragma once

#include "Game/Table/RewardTables.h"
#include "Game/UI/Popup/PopupBase.h"

#include <vector>

namespace fizz {

class CommonButton;
class Dropdown;
class GoodsElement;
class Image;
class ItemSlot;
class PendingPayout;
class Toggle;

// The wheel of prizes: a free spin a day, two for a member, and then a few for advertisements with a cool-down between
// them. While it turns it can neither be spun again nor closed.
class PopupRoulette : public PopupBase {
public:
    // A place on the wheel.
    struct RouletteItem {
        Ref<Image> itemIcon;
        Ref<Label> itemAmount;
    };

    Ref<GoodsElement> moneyElement;
    Ref<GoodsElement> gemElement;
    std::vector<RouletteItem> rouletteItemList; // Clockwise from the top.
    Ref<Node> rouletteAxis;
    Ref<Animator> pointerAnimator; // It ticks at the trigger "Spin".
    Ref<CommonButton> rouletteSpinButton;
    Ref<Node> timerbubbleObj;
    Ref<Label> timerCountbubbleText;
    std::vector<Ref<Node>> spinOnOffObjects; // Hidden while the wheel turns.
    Ref<Node> spinEndEffect;
    Ref<Node> reward;
    Ref<Button> rewardDimButton;
    Ref<ItemSlot> rewardSlot;
    Ref<Animator> rewardAnimator; // With the triggers "Reward_Open" and "Reward_Close".
    Ref<Label> rewardName;
    Ref<PendingPayout> payout;

    // For developers, and hidden: a fixed result, and the day's spins back.
    Ref<Node> test_Panel;
    Ref<Toggle> test_resultFixToggle;
    Ref<Dropdown> test_dropDown;
    Ref<CommonButton> test_chargeButton;

    void ShowPopup() override;
    void ClosePopup() override;

    // The result in the usual reward popup, which nothing asks for at present. It applies a buff, but no item.
    void ShowRouletteResult(int resultIndex);

private:
    void InitializePopup() override;
    void SetRouletteData();
    void ResetRouletteUI();

    void ResetButtonUI();
    void SetDailyFreeButton();
    void SetADButton(int remainCount);
    Routine CountTime();
    void StartNewDay();

    void OnClickSpinButton();
    void SpinRoulette();
    int GetRouletteResult() const;
    void SetSpinning(bool isSpinning);
    void OnSpinEnd(int resultIndex);
    void ShowRouletteResult_New(int resultIndex);
    void OnClickRewardDim();

    std::vector<RouletteTableData> _wheel;
    RoutineHandle _countTimeCoroutine;
    bool _isRouletteEnabled = false;
    bool _isSpinning = false;
};

} // namespace fizz
