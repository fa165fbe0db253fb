/*
 * Shows how much of some goods is missing and lets a button lead on from there. The button sets a
 * flag before it closes, and the close reads that flag to decide whether the stored callback runs.
 */
#include "Game/Shop/Rewards/PopupLackItem.h"

#include "Engine/Base/Format.h"
#include "Game/Core/ResourcesLoader.h"
#include "Game/UI/Common/CommonButton.h"
#include "Game/UI/Popup/PopupManager.h"
#include "Game/UserData/UserData.h"

namespace fizz {

void PopupLackItem::InitializePopup()
{
    PopupBase::InitializePopup();
    moveShopButton->AddListener(this, &PopupLackItem::OnClickMoveShop);
}

void PopupLackItem::ShowLackItemPopup(GoodsType goods, const BigInt& needed, Callback<> closeCallback, bool isShowShop)
{
    ShowPopup();
    _goodsType = goods;
    _closeCallback = std::move(closeCallback);
    _isShowShop = isShowShop;
    _isClicked = false;
    lackIcon->sprite = ResourcesLoader::LoadItemSprite(int(goods));
    // A price of 500 with 120 in hand shows x380.
    lackAmountText->SetText("x" + (needed - UserData::Instance().GetGoods(goods)).ToString());
}

void PopupLackItem::OnClickMoveShop()
{
    // The first tap sets the flag and further taps end here, so the shop opens once for each
    // showing.
    if (std::exchange(_isClicked, true)) {
        return;
    }
    OnClickClose();
    if (_goodsType == GoodsType::Dia && _isShowShop) {
        PopupManager::Instance()->ShowGemShop();
    }
}

void PopupLackItem::OnClickClose()
{
    if (_isClicked) {
        std::exchange(_closeCallback, {})();
    }
    PopupBase::OnClickClose();
}

} // namespace fizz
