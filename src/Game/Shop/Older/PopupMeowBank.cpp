/*
 * Shows how full the piggy bank is and pays out its whole count once the minimum is reached. One
 * check decides both how the button looks and whether a tap does anything, so the two agree. While
 * the popup is shown, the bank button of the HUD holds a callback that redraws it, and closing
 * takes that callback away again.
 */
#include "Game/Shop/Older/PopupMeowBank.h"

#include "Game/Core/GameConfig.h"
#include "Game/Shop/Offers/StoreFront.h"
#include "Game/Table/ShopTables.h"
#include "Game/UI/Buttons/BankButton.h"
#include "Game/UI/Common/CommonButton.h"
#include "Game/UI/Hud/UIManager.h"
#include "Game/UserData/UserData.h"

namespace fizz {
namespace {

const ShopTableData& Offer()
{
    return GetTable<ShopTable>().GetData(int(GameConfig::Const_Cat_Bank_Purchase_Key()));
}

int SavedCount()
{
    return UserData::Instance().userOtherData.piggyBankCount;
}

bool CanPayOut()
{
    // Exactly the minimum is enough: with a minimum of 500, a count of 499 pays nothing and 500
    // pays. A missing offer row or a capacity of zero refuses as well.
    return Offer().Index > 0 && UserOtherData::GetMaxPiggyBankAmount() > 0 &&
           float(SavedCount()) >= UserOtherData::GetMinReceivePiggyBankAmount();
}

} // namespace

void PopupMeowBank::InitializePopup()
{
    PopupBase::InitializePopup();
    if (Offer().Index > 0) {
        purchaseButton->buttonText->SetText(StoreFront::PriceLabel(Offer().PurchaseKey));
    }
    purchaseButton->AddListener(this, &PopupMeowBank::OnClickPurchaseButton);
}

void PopupMeowBank::ShowPopup()
{
    PopupBase::ShowPopup();
    UIManager::Instance()->meowBankButton->SetApplyEvent({this, &PopupMeowBank::Refresh});
    Refresh();
    UIManager::Instance()->DeActiveMeowBankTutorialEffect();
}

void PopupMeowBank::ClosePopup()
{
    UIManager::Instance()->meowBankButton->SetApplyEvent({});
    PopupBase::ClosePopup();
}

void PopupMeowBank::Refresh()
{
    SetProgressRewards();
    bankCountText->SetText(std::to_string(SavedCount()));
    purchaseButton->SetEnabledColor(CanPayOut());
    CanPayOut() ? purchaseButton->SetEnableText() : purchaseButton->SetDisableText();
}

void PopupMeowBank::SetProgressRewards()
{
    const float capacity = UserOtherData::GetMaxPiggyBankAmount();
    const std::array steps{UserOtherData::GetMinReceivePiggyBankAmount(), GameConfig::Const_Cat_Bank_Step2_Max(),
                           capacity};
    for (const Mark& mark : marks) {
        mark.rect->node().SetActive(capacity > 0);
    }
    // The capacity is the divisor below, so nothing is placed without one.
    if (capacity <= 0) {
        return;
    }
    for (size_t i = 0; i < marks.size(); ++i) {
        // With a capacity of 2000, a step of 500 puts its mark at 0.25 of the bar and the last
        // mark at its end.
        marks[i].rect->SetAnchor({steps[i] / capacity, 0.5f});
        marks[i].countText->SetText(std::to_string(int(steps[i])));
    }
    // A count above the capacity fills the bar and no more, while the text still gives the full
    // count.
    progressBarImage->fillAmount = std::min(float(SavedCount()) / capacity, 1.f);
}

void PopupMeowBank::OnClickPurchaseButton()
{
    if (!CanPayOut()) {
        return;
    }
    UserData& user = UserData::Instance();
    user.userShopData.AddPurchaseHistory(Offer(), 1);
    // The count is read and paid before PiggyBankStepUp changes the bank's record.
    user.AddItems(int(GameConfig::Const_Cat_Bank_Reward_Item()), SavedCount());
    user.userOtherData.PiggyBankStepUp();
    UIManager::Instance()->meowBankButton->Refresh();
    OnClickClose();
    StoreFront::CompletePurchase();
}

} // namespace fizz
