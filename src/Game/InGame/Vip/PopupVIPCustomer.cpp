/*
 * Shows the order that the facility pushes into it and turns button presses into calls back on
 * that facility. The list, counts, time and reward callback can arrive while the screen is shut,
 * so ShowPopup finds the current facility again, redraws what depends on it and builds the stock
 * rows. Filling by gems, advertisement or stock ends in ClearProduct or AddProduct. Taking the
 * reward runs the callback that the facility installed, which in turn asks GetReward here for the
 * payment.
 */
#include "Game/InGame/Vip/PopupVIPCustomer.h"

#include "Engine/Base/Format.h"
#include "Engine/Text/Markup.h"
#include "Engine/Widgets/Label.h"
#include "Game/Core/CameraManager.h"
#include "Game/Core/ColorManager.h"
#include "Game/Core/GameConfig.h"
#include "Game/Core/GameUtil.h"
#include "Game/InGame/Facilitys/FacilityDisplay.h"
#include "Game/InGame/Facilitys/FacilityMaker.h"
#include "Game/InGame/ProductStacker.h"
#include "Game/InGame/StageObject.h"
#include "Game/InGame/Vip/FacilityVIPCustomer.h"
#include "Game/InGame/Vip/VipOrder.h"
#include "Game/Mission/MissionManager.h"
#include "Game/Service/LogManager.h"
#include "Game/Shop/TEMP_AD.h"
#include "Game/Table/FacilityIds.h"
#include "Game/Table/ProductTables.h"
#include "Game/Text/Common.h"
#include "Game/Text/Vip.h"
#include "Game/UI/Common/CommonButton.h"
#include "Game/UI/Hud/NoticeBubble.h"
#include "Game/UI/Hud/UIManager.h"
#include "Game/UI/Popup/PopupManager.h"
#include "Game/UserData/UserData.h"

namespace fizz {
namespace {

constexpr float StockRefreshSeconds = 0.2f;

int GemPrice()
{
    return int(GameConfig::Const_VIP_Customer_Gem());
}

template <class T>
T* FacilityOf(int productIndex, FacilityType type)
{
    return dynamic_cast<T*>(ValueOr(StageObject::Current()->unlockFacilityDic, {productIndex, type}).Get());
}

} // namespace

void PopupVIPCustomer::InitializePopup()
{
    PopupBase::InitializePopup();
    UserData::Instance().AddBuffChangeCallback(BuffType::VIPCustomerReward, this, &PopupVIPCustomer::ShowRewardValue);

    closeButton_2->AddListener(this, &PopupVIPCustomer::OnClickClose);
    findLocationButton->AddListener(this, &PopupVIPCustomer::FindLocation);
    filledButton->AddListener(this, &PopupVIPCustomer::FillForGems);
    autoFilledButton->AddListener(this, &PopupVIPCustomer::FillFromStock);
    rewardButton->AddListener(this, [this] { TakeReward(false); });

    using Ad = RecordBuffType;
    using Placement = RecordBuffType_Kenro;
    // The inner lambda copies its arguments because the parameters are gone when the button is
    // pressed.
    const auto offer = [this](CommonButton& button, Ad ad, Placement placement, std::function<void()> onWatched) {
        button.AddListener(this, [=, this] { WatchAd(ad, placement, onWatched); });
    };
    offer(*adRewardButton, Ad::vip_reward, Placement::vip_reward, [this] { TakeReward(true); });
    offer(*adFilledButton, Ad::vip_supply, Placement::vip_supply, [this] { _facilityVIPCustomer->ClearProduct(); });
    offer(*adNextVIPButton, Ad::vip_call, Placement::vip_call, [this] { _facilityVIPCustomer->ResetVIPCooltime(); });
    offer(*adAddDurationButton, Ad::vip_add_time, Placement::vip_add_time,
          [this] { _facilityVIPCustomer->AddVIPDuration(GameConfig::Time_VIP_Duration_ADS()); });
}

void PopupVIPCustomer::ShowPopup()
{
    PopupBase::ShowPopup();
    _facilityVIPCustomer = FacilityVIPCustomer::Current();
    UserData::Instance().userStageData.currentProductChangeCallback.ConnectOnce(this,
                                                                                &PopupVIPCustomer::ShowRewardValue);

    SetFace(_facilityVIPCustomer && _facilityVIPCustomer->IsParked());
    ChangeRemainTime();
    ShowRewardValue();
    filledButton->buttonText->SetText(Format(GameUtil::GetDes(Text::VipFillForGems), GemPrice()));
    adAddDurationButton->buttonText->SetText(
        "+" + GameUtil::ConvertTimeToUnit(int(GameConfig::Time_VIP_Duration_ADS()), true, 2));

    InitProductInfoElements();
    // Stopped first, so that opening the screen again leaves one refresh running.
    _productInfoRoutine.Stop();
    _productInfoRoutine = StartRoutine(UpdateProductCounts());
}

// Clearing the facility is also what makes WatchAd drop a result that arrives later.
void PopupVIPCustomer::ForgetStage()
{
    _facilityVIPCustomer = nullptr;
    _rewardCB = {};
    _cachedProductData.clear();
    ResetProductInfoElement();
    SetLeaveSetting();
}

// The fill and reward areas are left alone: an order completed while the screen was shut opens on
// its reward.
void PopupVIPCustomer::SetFace(bool hasVip)
{
    orderPanel->SetActive(hasVip);
    emptyPanel->SetActive(!hasVip);
    autoFilledButton->node().SetActive(hasVip);
    SetAdNextVIPButton(false);
    timeTitleText->SetText(GameUtil::GetDes(hasVip ? Text::VipLeavesIn : Text::NextVipIn));
    for (const Ref<CommonButton>& button : {findLocationButton, adAddDurationButton}) {
        button->SetInteractable(hasVip);
        button->SetEnabledColor(hasVip);
    }
}

void PopupVIPCustomer::SetLeaveSetting()
{
    _rewardCB = {};
    SetFace(false);
    // Written directly, as the record still holds the old visit's time when ExitProcess calls
    // this.
    remainTimeText->SetText("00:00");
}

void PopupVIPCustomer::SetReward(Callback<bool> rewardCB)
{
    _rewardCB = std::move(rewardCB);
    SetRewardOffered(true);
}

void PopupVIPCustomer::SetRewardOffered(bool isOffered)
{
    filledButtonArea->SetActive(!isOffered);
    rewardButtonArea->SetActive(isOffered);
    orderCompleteEffect->SetActive(isOffered);
}

void PopupVIPCustomer::SetAdNextVIPButton(bool isActive)
{
    adNextVIPButton->node().SetActive(isActive);
}

// Walks rows and products side by side: with two products and three rows the third row is hidden,
// and products beyond the last row are not shown. The fill buttons come back with a new list, so
// the reward of a restored, complete order has to be set after this call.
void PopupVIPCustomer::SetProductList(const IdMap<int>& productData)
{
    _cachedProductData = productData;
    auto line = productData.begin();
    for (const Ref<VIPCustomerElement>& row : productElements) {
        row->node().SetActive(line != productData.end());
        if (line != productData.end()) {
            row->SetProductIndex(line->first);
            row->SetMaxCount(line->second);
            ++line;
        }
    }
    ShowRewardValue();
    SetRewardOffered(false);
}

// A product's place in the map is its row, which holds because SetProductList fills the rows in
// the map's order. The second of two products has place 1; an unknown one gets place 2, the size,
// and fails the test, as does one beyond the rows.
void PopupVIPCustomer::ChangeRemainCount(int productIndex, int remainCount)
{
    const auto place = size_t(_cachedProductData.find(productIndex) - _cachedProductData.begin());
    if (place < std::min(_cachedProductData.size(), productElements.size())) {
        productElements[place]->ChangeRemainCount(remainCount);
    }
}

// Reads the record and not an argument, so the caller has to store the time before. The HUD's
// bubble is updated here too, whether the screen is open or not.
void PopupVIPCustomer::ChangeRemainTime()
{
    const int seconds = UserData::Instance().userStageData.vipDuration;
    remainTimeText->SetText(seconds > 0 ? GameUtil::ConvertTimeToUnit(seconds, true, 2)
                                        : GameUtil::GetDes(Text::VipAnyMoment));
    UIManager::Instance()->vipNoticeBubble->SetVIPTime(seconds);
}

// Uses the wanted counts and not what remains, so deliveries do not lower the value. A buff of 20
// puts (+20%) after the amount, and without one nothing follows.
void PopupVIPCustomer::ShowRewardValue()
{
    costText->SetText(GameUtil::ConvertNumberToShort(VipOrderValue(_cachedProductData)));
    std::string reward = GameUtil::ConvertNumberToShort(VipReward(_cachedProductData, false));
    if (const int buff = UserData::Instance().GetBuff(BuffType::VIPCustomerReward); buff > 0) {
        reward +=
            fmt::format(" ({})", Colored(fmt::format("+{}%", buff), ColorManager::GetColor(ColorManager::TEXT_BUFF)));
    }
    rewardText->SetText(reward);
}

Callback<> PopupVIPCustomer::GetReward(bool isAd) const
{
    // The amount is worked out when the callback is made, so a later list or price cannot change
    // it. The callback holds no reference to this screen and can run after the stage has been let
    // go.
    return [reward = VipReward(_cachedProductData, isAd)] {
        UserData& user = UserData::Instance();
        user.AddGoods(GoodsType::Money, reward);
        user.userStageData.SaveVipInCome(reward);
        MissionManager::CountMission(MissionCategoryType::VIP_COMPLETE, 0, 1);
        MissionManager::CountMission(MissionCategoryType::VIP_COMPLETE, FacilityId::VipSpot, 1);
    };
}

void PopupVIPCustomer::InitProductInfoElements()
{
    ResetProductInfoElement();
    const Ref<StageObject> stage = StageObject::Current();
    if (!stage) {
        return;
    }
    productInfoElementList.Resize(stage->cachedProductData.size());
    for (size_t place = 0; const auto& [product, isReady] : stage->cachedProductData) {
        ProductInfoElement& row = productInfoElementList[place++];
        row.InitProductInfoElement(product);
        // The shelf is added before the machine, and TryPopProduct takes stackers in that order,
        // so the shelf is emptied first.
        if (const auto* shelf = FacilityOf<FacilityDisplay>(product, FacilityType::Display)) {
            row.AddProductStacker(*shelf->productStacker);
        }
        // What a stocker carries to the shelf is not taken from the machine.
        const bool isStocked = GetTable<ProductTable>().GetData(product).DisplayNpc > 0;
        if (const auto* machine = isStocked ? nullptr : FacilityOf<FacilityMaker>(product, FacilityType::Maker)) {
            row.AddProductStacker(*machine->outputStacker);
        }
    }
}

void PopupVIPCustomer::ResetProductInfoElement()
{
    for (const Ref<ProductInfoElement>& row : productInfoElementList) {
        row->ResetProductInfoElement();
    }
    productInfoElementList.Resize(0);
}

// Looks the stage up again on every pass, so a stage that has gone ends the loop and the rows with
// it. A product that the stage no longer lists reads as not ready.
Routine PopupVIPCustomer::UpdateProductCounts()
{
    while (const Ref<StageObject> stage = StageObject::Current()) {
        for (const Ref<ProductInfoElement>& row : productInfoElementList) {
            row->SetProductInfoElement(ValueOr(stage->cachedProductData, row->ProductIndex()));
        }
        co_await WaitSeconds(StockRefreshSeconds);
    }
    ResetProductInfoElement();
}

void PopupVIPCustomer::WatchAd(RecordBuffType ad, RecordBuffType_Kenro placement, std::function<void()> onWatched)
{
    // The facility is remembered from when the advertisement starts. A result counts if the screen
    // still refers to the same one, which lets the handlers use it without a test of their own.
    const auto onSuccess = [this, facility = _facilityVIPCustomer, onWatched = std::move(onWatched)] {
        if (facility && facility == _facilityVIPCustomer) {
            onWatched();
        }
    };
    TEMP_AD::ShowRewardAD(ad, placement, {this, onSuccess},
                          [] { UIManager::Instance()->ShowToastMessage(Text::AdFailed); });
}

void PopupVIPCustomer::FindLocation()
{
    CameraManager::Instance()->AddCameraEvent(_facilityVIPCustomer->node());
    OnClickClose();
}

void PopupVIPCustomer::FillForGems()
{
    // The gems are taken first, and the order is filled if that succeeds. The shortage popup gets
    // this screen's close as its callback.
    if (UserData::Instance().AddGoods(GoodsType::Dia, -GemPrice())) {
        LogManager::Log("m_spend_gem", {{"type", "fill_vip"}, {"m_count", std::to_string(GemPrice())}});
        _facilityVIPCustomer->ClearProduct();
        return;
    }
    PopupManager::Instance()->ShowLackItemPopup(GoodsType::Dia, GemPrice(), {this, &PopupVIPCustomer::OnClickClose},
                                                true);
}

void PopupVIPCustomer::FillFromStock()
{
    for (const Ref<ProductInfoElement>& row : productInfoElementList) {
        // The remainder is tested first because what TryPopProduct takes is gone. With 5 wanted
        // and 3 in stock, three are delivered, the pop fails and the next row has its turn.
        while (_facilityVIPCustomer->RemainProduct(row->ProductIndex()) > 0 && row->TryPopProduct()) {
            _facilityVIPCustomer->AddProduct(row->ProductIndex());
        }
    }
}

void PopupVIPCustomer::TakeReward(bool isAd)
{
    _rewardCB(isAd);
    OnClickClose();
}

} // namespace fizz
