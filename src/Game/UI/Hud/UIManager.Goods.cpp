#include "Game/UI/Hud/UIManager.h"

#include "Game/UI/Hud/GoodsElement.h"

namespace fizz {

void UIManager::InitGoods()
{
    moneyElement->SetGoods(GoodsType::Money);
    gemElement->SetGoods(GoodsType::Dia);
    // TODO(hud): wire moneyShopButton and gemShopButton once, and hide them on the first stage.
}

void UIManager::SetGoodsToFront(bool isFront)
{
    goodsObject->SetParent(isFront ? *frontPopupTransform : *hudTop, Node::Keep::Local);
    goodsObject->SetAsLastSibling();
}

} // namespace fizz
