/*
 * Draws one step of a chain of offers and passes on the tap that takes it. SetStepPackageElement
 * loads the row and fills in what does not change with a purchase; RefreshElement then sets the
 * sold mark, the lock and the button from the shop record, and has to run again after each
 * purchase. The element grants nothing by itself: OnClickPurchase only calls the stored action,
 * while the static GiveElementReward pays a step out and writes the records that the purchased
 * test relates to.
 */
#include "Game/Shop/Offers/StepPackageElement.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Base/Format.h"
#include "Engine/Base/Parse.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Image.h"
#include "Engine/Widgets/Label.h"
#include "Game/Core/GameUtil.h"
#include "Game/Core/ResourcesLoader.h"
#include "Game/Shop/Offers/Packages.h"
#include "Game/Shop/Offers/PopupStepPackage.h"
#include "Game/Shop/Offers/StoreFront.h"
#include "Game/Text/Offers.h"
#include "Game/UI/Common/CommonButton.h"
#include "Game/UI/Common/ItemSlot.h"
#include "Game/UI/Popup/PopupManager.h"
#include "Game/UserData/UserData.h"

#include <map>

namespace fizz {

// Both conditions must hold: the purchase history alone does not make a step taken, since it can
// be taken anew in another theme.
bool StepPackageElement::IsStepPackagePurchased(int index)
{
    const UserShopData& shop = UserData::Instance().userShopData;
    return shop.IsPurchased(index) && shop.GetIsStepPackagePurchased(index);
}

void StepPackageElement::GiveElementReward(const StepPackageElementTableData& step, const Ref<Node>& origin)
{
    Packages::Grant(step.PackageID, origin, Packages::Buffs::AsTheRowSays);
    UserShopData& shop = UserData::Instance().userShopData;
    shop.AddPurchaseHistory(step, 1);
    shop.AddThemaOnlyPackage(step.Index);
}

// An UnlockPackage of zero or less means that nothing has to be taken first. With 12, the step
// stays locked until step 12 counts as purchased in the sense of IsStepPackagePurchased.
bool StepPackageElement::IsLocked() const
{
    return _elementData.UnlockPackage > 0 && !IsStepPackagePurchased(_elementData.UnlockPackage);
}

void StepPackageElement::SetStepPackageElement(int dataIndex, Callback<StepPackageElement&> purchaseAction)
{
    // Has to come first, as the calls below read the row from _elementData and not from a
    // parameter.
    _elementData = GetTable<StepPackageElementTable>().GetData(dataIndex);
    _purchaseAction = std::move(purchaseAction);
    node().name = fmt::format("Step{}", _elementData.Display);
    numText->SetText(Format("No. {0}", _elementData.Display));
    infoButton->node().SetActive(PopupInfoStep::FigureOf(_elementData.PackageID).has_value());
    infoButton->onClick.ConnectOnce(this, &StepPackageElement::OpenInfoPopup);
    SetUI_Rewards();
    SetUI_PuchaseButton();
}

void StepPackageElement::SetElementPosition(float x, float y)
{
    node().Get<Rect>()->SetAnchoredPosition({x, y});
}

void StepPackageElement::SetUI_Rewards()
{
    // The map also sorts: rows with Display 2, 1 and 2 fill two slots, place 1 first, then the
    // earlier of the two rows for place 2.
    std::map<int, PackageTableData> byPlace; // Of two rows for one place, the first has it.
    for (const PackageTableData& row : Packages::Displayed(_elementData.PackageID)) {
        byPlace.emplace(row.Display, row);
    }
    // Slots are added when short and never removed, so a step with fewer rewards hides the surplus
    // and a later one can use it again.
    while (_rewardSlots.size() < byPlace.size()) {
        _rewardSlots.emplace_back(addRewardSlot());
    }
    for (size_t i = 0; i < _rewardSlots.size(); ++i) {
        _rewardSlots[i]->node().SetActive(i < byPlace.size());
    }
    for (size_t i = 0; const auto& [place, row] : byPlace) {
        ItemSlot& slot = *_rewardSlots[i++];
        if (row.ItemType == PackageItemType::Item) {
            slot.SetItemData(row.ItemId, "x" + GameUtil::ConvertNumberToShort(row.ItemValue));
        } else {
            slot.SetPackageTableData(row);
        }
        rewardText->SetText(GameUtil::GetDes(ParseInt(row.PackageText).value_or(0)));
    }
}

void StepPackageElement::SetUI_PuchaseButton()
{
    const ShopPriceType price = _elementData.PriceType;
    purchaseButton->buttonIcon->sprite = ResourcesLoader::LoadADIcon();
    purchaseButton->buttonIcon->node().SetActive(price == ShopPriceType::AD);
    purchaseButton->buttonText->SetText(price == ShopPriceType::AD    ? GameUtil::GetDes(Text::StepWatch)
                                        : price == ShopPriceType::IAP ? StoreFront::PriceLabel(_elementData.PurchaseKey)
                                                                      : "FREE");
    // True for the price types this button knows, whether or not the step has been taken; another
    // type gets the disabled colour.
    const bool isSold = price == ShopPriceType::None || price == ShopPriceType::AD || price == ShopPriceType::IAP;
    purchaseButton->ChangeColor(isSold ? CommonButtonColor::YELLOW : CommonButtonColor::DISABLE);
    purchaseButton->onButtonClickEvent.ConnectOnce(this, &StepPackageElement::OnClickPurchase);
}

void StepPackageElement::RefreshElement(int newSoldIndex)
{
    const bool isTaken = IsPuchase();
    // Both parts are needed: a refresh after step 7 was bought finds earlier steps taken too, but
    // only step 7 plays the stamp and the effect.
    const bool isJustTaken = isTaken && newSoldIndex == _elementData.Index;
    soldoutAnimator->node().SetActive(isTaken);
    soldoutEffect->SetActive(isJustTaken);
    if (isJustTaken) {
        soldoutAnimator->SetTrigger("Sold");
    }
    lockObject->SetActive(!isTaken && IsLocked());
    purchaseButtonLight->SetActive(!isTaken);
    // Depends on taken alone, so a locked step keeps an available button and it is OnClickPurchase
    // that turns its tap away.
    purchaseButton->SetAvailable(!isTaken);
}

void StepPackageElement::OnClickPurchase()
{
    if (!IsLocked() && !IsPuchase()) {
        _purchaseAction(*this);
    }
}

void StepPackageElement::OpenInfoPopup()
{
    PopupManager::Instance()->ShowInfoStepPackagePopup(_elementData.PackageID);
}

} // namespace fizz
