/*
 * Shows the manager's upgrades as a list that is built on the first showing and kept. Every
 * showing refreshes all elements, so they reflect the present state without being made again.
 */
#include "Game/Upgrade/Management/PopupManagerUpgrade.h"

#include "Game/UI/Hud/GoodsElement.h"
#include "Game/Upgrade/Management/UpgradeManagerElement.h"

namespace fizz {

void PopupManagerUpgrade::ShowPopupManagerUpgrade(Callback<> closecb)
{
    ShowPopup();
    if (_elements.empty()) {
        _closeCallback = std::move(closecb);
        InitPopupManagerUpgrade();
    }
    for (const Ref<UpgradeManagerElement>& element : _elements) {
        element->SetUpgradeManagerElement();
    }
}

void PopupManagerUpgrade::InitPopupManagerUpgrade()
{
    ResetPopupManagerUpgrade();
    _elements = UpgradeManagerElement::MakeAll(*scrollContent);
    gemElement->SetGoods(GoodsType::Dia);
}

void PopupManagerUpgrade::ResetPopupManagerUpgrade()
{
    // The references are dropped before the nodes under the scroll content are destroyed.
    _elements.clear();
    scrollContent->DestroyChildren();
}

void PopupManagerUpgrade::ClosePopup()
{
    PopupBase::ClosePopup();
    _closeCallback();
}

} // namespace fizz
