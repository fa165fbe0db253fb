#include "Game/UI/Hud/UIManager.h"

namespace fizz {

void UIManager::SetGoodsToFront(bool isFront)
{
    goodsObject->SetParent(isFront ? *frontPopupTransform : *hudTop, Node::Keep::Local);
    goodsObject->SetAsLastSibling();
}

} // namespace fizz
