/*
 * Shows a shop row for sale and carries out its purchase. ShowOffer stores the row and the
 * callback and fills the screen; the tap on the button then reaches the subclass's Purchase, which
 * works from that stored row. PopupPackage grants the contents and can report its closing, while
 * PopupMemberShip records a membership. Both tell the caller before they close and end with
 * CompletePurchase.
 */
#include "Game/Shop/Offers/PopupPackage.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/Node.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Image.h"
#include "Engine/Widgets/Label.h"
#include "Game/Core/GameUtil.h"
#include "Game/Core/ResourcesLoader.h"
#include "Game/Service/FirebaseManager.h"
#include "Game/Shop/Offers/Packages.h"
#include "Game/Shop/Offers/ShopPackageItemElement.h"
#include "Game/Shop/Offers/StoreFront.h"
#include "Game/Text/Shop.h"
#include "Game/UI/Common/CommonButton.h"
#include "Game/UI/Hud/UIManager.h"
#include "Game/UI/Popup/PopupManager.h"
#include "Game/UserData/UserData.h"

#include <utility>

namespace fizz {

void PopupOffer::InitializePopup()
{
    PopupBase::InitializePopup();
    // A change of language sets the two texts again from the stored row.
    UserData::Instance().userSettingData.AddChangeLanguageEvent(this, &PopupOffer::SetTitleText);
    // The same offer may have been waiting in the queue while it was bought.
    purchaseButton->AddListener(this, [this] {
        if (!IsAnim() && UserData::Instance().userShopData.CheckShopLimit(_row)) {
            Purchase();
        }
    });
}

void PopupOffer::ShowOffer(const ShopTableData& row, Callback<> callBack)
{
    // Stored before anything is shown, because SetTitleText and the purchase button read _row
    // rather than the argument.
    _row = row;
    _purchaseCallBack = std::move(callBack);
    ShowPopup();
    SetTitleText();
    banner->sprite = ResourcesLoader::LoadAtlasSprite(ResourcesLoader::Atlas_UI_Shop, row.Banner);
    ShopPackageItemElement::Fill(itemSlots, Packages::Displayed(row.ItemId));
    purchaseButton->buttonText->SetText(StoreFront::PriceLabel(row.PurchaseKey));
}

void PopupOffer::SetTitleText()
{
    popupTitle->SetText(GameUtil::GetDes(_row.Index));
    descriptionText->SetText(GameUtil::GetDes(_row.Description));
}

void PopupPackage::InitializePopup()
{
    PopupOffer::InitializePopup();
    // A tap cuts the opening short, but never the closing.
    frontDimButton->onClick.Connect(this, [this] {
        if (IsOpening()) {
            OnOpenComplete();
            // OnOpenComplete ends the opening for the code, and this puts the animation in the
            // matching state.
            node().Get<Animator>()->Play(OpenState);
        }
    });
}

void PopupPackage::ShowPackage(const ShopTableData& shopTableData, Callback<> callBack, Callback<> closecallBack)
{
    ShowOffer(shopTableData, std::move(callBack));
    _closeCallBack = std::move(closecallBack);
}

void PopupPackage::ClosePopup()
{
    PopupOffer::ClosePopup();
    // The callback is taken out before it runs, so closing again cannot repeat it, and a callback
    // that shows this popup again can store a new one without losing it.
    std::exchange(_closeCallBack, {})();
}

void PopupPackage::Purchase()
{
    // The goods are granted before the callback runs, so the caller already sees the new state.
    Packages::Buy(_row, purchaseButton->node());
    _purchaseCallBack();
    const std::string kind = fmt::format("{}", RecordPackageType(_row.ItemId));
    FirebaseManager::LogEvent(ToString(RecordIAPType::iap_pkg), {{"pkg_type", kind}});
    StoreFront::LogPurchase(_row.PurchaseKey, kind);
    OnClickClose();
    // Reads _row after the popup has closed, so closing must leave it intact.
    PopupManager::Instance()->ShowGetFullItemPopup(_row);
    StoreFront::CompletePurchase();
}

void PopupMemberShip::ShowMemberShip(const ShopTableData& shopTableData, Callback<> callBack)
{
    ShowOffer(shopTableData, std::move(callBack));
}

void PopupMemberShip::Purchase()
{
    UserData& user = UserData::Instance();
    user.userShopData.AddPurchaseHistory(_row, 1);
    // The membership is switched on here in addition to the purchase history; neither call stands
    // in for the other.
    user.userOtherData.OnPurchaseMembership();
    _purchaseCallBack();
    UIManager::Instance()->ShowToastMessage(GameUtil::GetDes(Text::ShopPurchased), GameUtil::GetDes(_row.Index));
    OnClickClose();
    StoreFront::CompletePurchase();
}

} // namespace fizz
