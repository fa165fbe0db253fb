/*
 * Sets up the goods bar and its two shop buttons, and moves the bar between the HUD and the layer
 * in front of the popups.
 */
#include "Game/UI/Hud/UIManager.h"

#include "Game/Table/ConfigTables.h"
#include "Game/UI/Hud/GoodsElement.h"
#include "Game/UI/Popup/PopupManager.h"
#include "Game/UserData/UserData.h"

namespace fizz {

void UIManager::InitGoods()
{
    moneyElement->SetGoods(GoodsType::Money);
    gemElement->SetGoods(GoodsType::Dia);
}

void UIManager::InitShopButtons()
{
    const auto wire = [this](Button& plus, Callback<> openShop) {
        plus.onClick.Connect(this, [openShop] {
            // The state is read at the click, so a shop that unlocks later needs no new wiring.
            if (UserData::Instance().GetButtonShowState(ButtonType::Shop) == ShowButtonState::Shown) {
                PopupManager::Instance()->CloseAllPopup();
                openShop();
            }
        });
    };
    wire(*moneyShopButton, [] { PopupManager::Instance()->ShowMoneyShopPopup(); });
    wire(*gemShopButton, [] { PopupManager::Instance()->ShowGemShop(); });
}

void UIManager::SetGoodsToFront(bool isFront)
{
    // Keeping the local placement gives the bar the same offset under either parent.
    goodsObject->SetParent(isFront ? *frontPopupTransform : *hudTop, Node::Keep::Local);
    goodsObject->SetAsLastSibling();
}

} // namespace fizz
