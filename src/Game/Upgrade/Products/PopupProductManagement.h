#pragma once

#include "Game/Table/Enums/Mission.h"
#include "Game/UI/Popup/PopupBase.h"

#include <map>

namespace fizz {

class GoodsElement;
class Image;
class ProductDetailElement;
class ScrollView;

// One product's tab. It is locked until the product is opened on the stage.
class ProductManagementButton : public Component {
public:
    Ref<Button> button;
    Ref<Image> faceImage;
    Ref<Image> productImage;
    Ref<Image> lockImage;
    Ref<Image> selectImage;
    Ref<Node> reddot;

    void InitProductManagementButton(int productIndex, Callback<int> onClickButton);
    void OpenProduct() { SetOpen(true); }
    void SelectProduct(bool isSelect);
    void OnClickButton();

    bool IsOpen() const { return _isOpen; }

private:
    void SetOpen(bool isOpen);
    void ClearReddot() const;

    int _productIndex = 0;
    bool _isOpen = false;
    Callback<int> _onClickButton;
};

// The products of the current stage: a tab and a page for each, made anew for every stage.
class PopupProductManagement : public PopupBase {
public:
    struct Product {
        Ref<ProductManagementButton> tab;
        Ref<ProductDetailElement> page;
    };

    Ref<GoodsElement> moneyElement;
    Ref<ScrollView> tabList;
    Ref<Node> productDetailElementParent;
    Ref<Node> emptyObject; // In place of a page while no product is opened.

    void InitPopupProductManagement();
    void ResetPopupProductManagement();

    void ShowPopup() override;

    // Both change nothing for a product that is not opened. The second also points at the row for a kind of mission.
    void SelectProductElement(int productIndex);
    void ShowProductUpgrade(int productIndex, MissionCategoryType missionCategoryType);

    void HideProductPriceArrow();

    const std::map<int, Product>& Products() const { return _products; }
    int SelectedProduct() const { return _selectedProduct; } // 0 for none.

private:
    void OnProductPrepared(int productIndex);
    void OnClickLocation(Node& facility);

    std::map<int, Product> _products;
    int _selectedProduct = 0;
};

} // namespace fizz
