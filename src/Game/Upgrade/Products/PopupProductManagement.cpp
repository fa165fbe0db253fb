/*
 * Builds and runs the popup with a tab and a page for each product of the stage.
 * InitPopupProductManagement clears the former stage's pieces, makes new ones from the stage's
 * cached products and listens for products that are opened later. Tab presses, newly opened
 * products and missions all pass through SelectProductElement, which keeps at most one page
 * showing. _selectedProduct is either 0 or a key of _products, and the lookups with at() depend on
 * that.
 */
#include "Game/Upgrade/Products/PopupProductManagement.h"

#include "Engine/Widgets/ScrollView.h"
#include "Game/Character/Staff.h"
#include "Game/Core/CameraManager.h"
#include "Game/Core/GameScene.h"
#include "Game/Core/PrefabKeys.h"
#include "Game/Core/PrefabManager.h"
#include "Game/Core/ResourcesLoader.h"
#include "Game/InGame/StageObject.h"
#include "Game/UI/Hud/GoodsElement.h"
#include "Game/UI/Hud/UIManager.h"
#include "Game/Upgrade/Products/ProductDetailElement.h"
#include "Game/UserData/UserData.h"

namespace fizz {
namespace {

constexpr Color LockedTint{0.5f, 0.5f, 0.5f};

// Reaches only the staff present at the moment of the call; a count of zero or less changes
// nothing.
void KeepStaffForGood(int itemCount)
{
    if (itemCount > 0) {
        for (const Ref<Staff>& staff : GameScene::Instance()->currentStaffs) {
            staff->SetInfiHire();
        }
    }
}

} // namespace

void ProductManagementButton::InitProductManagementButton(int productIndex, Callback<int> onClickButton)
{
    _productIndex = productIndex;
    _onClickButton = std::move(onClickButton);
    node().name = fmt::format("Tab{}", productIndex);
    productImage->sprite = ResourcesLoader::LoadProductSprite(productIndex);
    button->onClick.Connect(this, &ProductManagementButton::OnClickButton);
    // The tab starts out locked, so OpenProduct has to come after this set-up or it would be
    // undone.
    SetOpen(false);
    // The condition tests the tab before asking it, so a tab that is gone answers false.
    UIManager::Instance()->InitReddot(ReddotType::UpdateProduct, productIndex, reddot,
                                      [tab = Ref<ProductManagementButton>(this)] { return tab && tab->IsOpen(); });
}

void ProductManagementButton::SetOpen(bool isOpen)
{
    _isOpen = isOpen;
    button->interactable = isOpen;
    faceImage->color = isOpen ? Color::White() : LockedTint;
    lockImage->node().SetActive(!isOpen);
    // Any change of the lock also takes the selection mark away. A product that is opened must
    // therefore be selected afterwards, as OnProductPrepared does.
    selectImage->node().SetActive(false);
}

void ProductManagementButton::SelectProduct(bool isSelect)
{
    if (_isOpen) {
        selectImage->node().SetActive(isSelect);
        // The dot is cleared both when the tab is selected and when it is left.
        ClearReddot();
    }
}

void ProductManagementButton::OnClickButton()
{
    ClearReddot();
    _onClickButton(_productIndex);
}

void ProductManagementButton::ClearReddot() const
{
    UIManager::Instance()->ForceOnOffReddot(false, ReddotType::UpdateProduct, _productIndex);
}

void PopupProductManagement::InitPopupProductManagement()
{
    ResetPopupProductManagement();
    moneyElement->SetGoods(GoodsType::Money);

    PrefabManager& prefabs = *PrefabManager::Instance();
    StageObject& stage = *StageObject::Current();
    int lastOpened = 0;
    for (const auto& [productIndex, isOpened] : stage.cachedProductData) {
        // The lookup creates the entry, and the references fill it in place.
        auto& [tab, page] = _products[productIndex];
        page = prefabs.GetPrefab<ProductDetailElement>(KEY_UI_Element_Product_Detail, *productDetailElementParent);
        // Each page is hidden as soon as it is made, so that only the one selected at the end
        // shows.
        page->HideProductDetailElement();
        page->InitProductDetailElement(productIndex, {this, &PopupProductManagement::OnClickLocation});
        tab = prefabs.GetPrefab<ProductManagementButton>(KEY_UI_BTN_Product_Management, tabList->content->node());
        tab->InitProductManagementButton(productIndex, {this, &PopupProductManagement::SelectProductElement});
        if (isOpened) {
            tab->OpenProduct();
            // The last opened product in the order of the loop wins: with 1 and 2 opened and 3
            // locked, page 2 is shown. With none opened this stays 0, the selection below is
            // refused and emptyObject remains.
            lastOpened = productIndex;
        }
    }
    stage.preparedProductAddCallback.ConnectOnce(this, &PopupProductManagement::OnProductPrepared);
    UserData::Instance().AddItemChangeCallback(int(StepPackageRewardType::NPC), this, &KeepStaffForGood);
    SelectProductElement(lastOpened);
}

void PopupProductManagement::ResetPopupProductManagement()
{
    // The exchange empties _products at once, while the loop walks the old entries. The selection
    // must go back to 0 as well, because ShowPopup would otherwise look up a key that no longer
    // exists, and at() throws for that.
    for (const auto& [productIndex, product] : std::exchange(_products, {})) {
        for (Node* piece : {&product.tab->node(), &product.page->node()}) {
            piece->SetActive(false);
            piece->Destroy();
        }
    }
    _selectedProduct = 0;
    emptyObject->SetActive(true);
}

void PopupProductManagement::ShowPopup()
{
    PopupBase::ShowPopup();
    if (_selectedProduct != 0) {
        // A page ignores changes while it is not running, so its texts may be out of date after
        // the popup was closed. Showing it again fills them in.
        _products.at(_selectedProduct).page->ShowProductDetailElement();
        tabList->Reveal(*_products.at(_selectedProduct).tab->node().Get<Rect>());
    }
}

// As the doors open the stage also reports a number of products, which is no product's id.
void PopupProductManagement::OnProductPrepared(int productIndex)
{
    if (!_products.contains(productIndex)) {
        return;
    }
    _products.at(productIndex).tab->OpenProduct();
    SelectProductElement(productIndex);
    UIManager::Instance()->UpdateButtonLock();
    UIManager::Instance()->RefreshReddot(ReddotType::UpdateProduct, productIndex, false);
}

void PopupProductManagement::SelectProductElement(int productIndex)
{
    if (!_products.contains(productIndex) || !_products.at(productIndex).tab->IsOpen()) {
        return;
    }
    // Selecting the current product again is allowed: it is hidden and shown once more, which also
    // brings back its mark and refreshes its texts.
    if (_selectedProduct != 0) {
        _products.at(_selectedProduct).tab->SelectProduct(false);
        _products.at(_selectedProduct).page->HideProductDetailElement();
    }
    _selectedProduct = productIndex;
    emptyObject->SetActive(false);
    _products.at(productIndex).tab->SelectProduct(true);
    _products.at(productIndex).page->ShowProductDetailElement();
}

void PopupProductManagement::ShowProductUpgrade(int productIndex, MissionCategoryType missionCategoryType)
{
    SelectProductElement(productIndex);
    // SelectProductElement does not report a refusal, so the result is read from the selection.
    // The test for 0 matters when productIndex is itself 0: it would equal an empty selection, and
    // at() would throw.
    if (_selectedProduct == 0 || _selectedProduct != productIndex) {
        return;
    }
    using enum MissionCategoryType;
    ProductDetailElement& page = *_products.at(productIndex).page;
    // Both arrows are set on every call, so an arrow left from an earlier mission goes out.
    // UNIT_HIRE, for example, turns the price arrow off and the hire arrow on.
    page.ShowPriceArrow(missionCategoryType == PRODUCT_UPGRADE_LEVEL || missionCategoryType == PRODUCT_UPGRADE_COUNT);
    page.ShowHireArrow(missionCategoryType == UNIT_HIRE);
}

void PopupProductManagement::HideProductPriceArrow()
{
    if (_selectedProduct != 0) {
        _products.at(_selectedProduct).page->ShowPriceArrow(false);
    }
}

void PopupProductManagement::OnClickLocation(Node& facility)
{
    OnClickClose();
    CameraManager::Instance()->AddCameraEvent(facility);
}

} // namespace fizz
