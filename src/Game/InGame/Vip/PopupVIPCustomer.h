#pragma once

#include "Game/InGame/Vip/VipElements.h"
#include "Game/Table/Enums.h"
#include "Game/UI/Common/PooledList.h"
#include "Game/UI/Popup/PopupBase.h"
#include "Game/UserData/RecordTypes.h"

namespace fizz {

class CommonButton;
class FacilityVIPCustomer;

// The VIP's order screen: the wait for the next VIP, the order with the ways to fill it, or its reward. The facility
// keeps it up to date whether it is open or not.
class PopupVIPCustomer : public PopupBase {
public:
    // Set by the template.
    Ref<Label> timeTitleText;
    Ref<Label> remainTimeText;
    Ref<CommonButton> findLocationButton;
    Ref<CommonButton> adAddDurationButton;

    Ref<Node> emptyPanel;
    Ref<CommonButton> adNextVIPButton; // No face shows it.
    Ref<CommonButton> closeButton_2;

    Ref<Node> orderPanel;
    std::vector<Ref<VIPCustomerElement>> productElements;
    Ref<Label> costText;
    Ref<Label> rewardText;
    Ref<Node> filledButtonArea;
    Ref<CommonButton> filledButton;
    Ref<CommonButton> adFilledButton;
    Ref<Node> rewardButtonArea;
    Ref<CommonButton> rewardButton;
    Ref<CommonButton> adRewardButton;
    Ref<Node> orderCompleteEffect;

    PooledList<ProductInfoElement> productInfoElementList;
    Ref<CommonButton> autoFilledButton;

    void ShowPopup() override;

    // The faces. `rewardCB` is told whether an advertisement has raised the reward.
    void SetEmptySetting() { SetFace(false); }
    void SetOrderSetting() { SetFace(true); }
    void SetLeaveSetting();
    void SetReward(Callback<bool> rewardCB);
    void SetAdNextVIPButton(bool isActive);

    // The order, as the count wanted of each product. The time is the record's.
    void SetProductList(const IdMap<int>& productData);
    void ChangeRemainCount(int productIndex, int remainCount);
    void ChangeRemainTime();

    // The payment for the listed order, at the amount that it has now.
    [[nodiscard]] Callback<> GetReward(bool isAd) const;

    // When the facility goes: lets go of it and of all else that belongs to its stage.
    void ForgetStage();

private:
    void InitializePopup() override;
    void SetFace(bool hasVip);
    void SetRewardOffered(bool isOffered);
    void ShowRewardValue();

    void InitProductInfoElements();
    void ResetProductInfoElement();
    Routine UpdateProductCounts();

    // `onWatched` is dropped if the facility goes meanwhile.
    void WatchAd(RecordBuffType ad, RecordBuffType_Kenro placement, std::function<void()> onWatched);
    void FindLocation();
    void FillForGems();
    void FillFromStock();
    void TakeReward(bool isAd);

    Ref<FacilityVIPCustomer> _facilityVIPCustomer;
    IdMap<int> _cachedProductData;
    Callback<bool> _rewardCB;
    RoutineHandle _productInfoRoutine;
};

} // namespace fizz
