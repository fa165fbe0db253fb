/*
 * Shows one package as a card and sells it on a click. SetElement may be called again with the
 * same row at little cost. OnClick passes a row that names a popup on to it together with the
 * stored callback, and buys any other row at once, running the callback after the purchase.
 */
#include "Game/Shop/Screen/ShopPackageElement.h"

#include "Engine/Widgets/Image.h"
#include "Game/Core/GameUtil.h"
#include "Game/Core/ResourcesLoader.h"
#include "Game/Shop/Offers/Packages.h"
#include "Game/Shop/Offers/ShopPackageItemElement.h"
#include "Game/Shop/Offers/StoreFront.h"
#include "Game/Text/Shop.h"
#include "Game/UI/Hud/UIManager.h"
#include "Game/UI/Popup/PopupManager.h"

namespace fizz {

void ShopPackageElement::SetElement(const ShopTableData& shopTableData, Callback<> purchaseCallBack)
{
    packageText->SetText(GameUtil::GetDes(shopTableData.Index));
    packageDesText->SetText(GameUtil::GetDes(shopTableData.Description));
    sticker.Show(shopTableData.TagString);
    // The texts and the sticker above are renewed at every call, but a row with the same Index
    // keeps its banner, price, slots and earlier callback.
    if (shopTableData.Index == _row.Index) {
        return;
    }
    _row = shopTableData;
    _purchaseCallBack = std::move(purchaseCallBack);

    packageBackground->sprite = ResourcesLoader::LoadAtlasSprite(ResourcesLoader::Atlas_UI_Shop, _row.Banner);
    if (packageCostText) {
        packageCostText->SetText(StoreFront::PriceLabel(_row.PurchaseKey));
    }
    const std::vector<PackageTableData> displayed = Packages::Displayed(_row.ItemId);
    ShopPackageItemElement::Fill(itemSlots, displayed);
    // The description is seen only when the package has no contents to display.
    packageDesText->node().SetActive(displayed.empty());
}

void ShopPackageElement::OnClick()
{
    if (!_row.Popup.empty()) {
        return PopupManager::Instance()->ShowPackagePopup(_row, _purchaseCallBack, true);
    }
    const int name = _row.Index; // The callback may give this card another row.
    Packages::Buy(_row, node());
    _purchaseCallBack();
    UIManager::Instance()->ShowToastMessage(GameUtil::GetDes(Text::PackageReceived), GameUtil::GetDes(name));
    StoreFront::CompletePurchase();
}

} // namespace fizz
