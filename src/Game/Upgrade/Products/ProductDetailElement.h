#pragma once

#include "Engine/Base/Callback.h"
#include "Engine/Scene/Component.h"
#include "Game/Table/ProductTables.h"

#include <vector>

namespace fizz {

class Button;
class FacilityEmploy;
class GuideArrow;
class Image;
class Label;
class UpgradeHireNPCElement;
class UpgradeProductMakeTimeElement;
class UpgradeProductPriceElement;

// One product's page: what it sells for and how it is made, over the rows that upgrade it. It lasts for one stage, and
// whatever it listens to ends with it.
class ProductDetailElement : public Component {
public:
    Ref<Image> productImage;
    Ref<Label> productNameText;
    Ref<Label> productPriceText;
    Ref<Label> buffText;
    Ref<Label> productStackText; // Hidden with its parent for a product without a machine.
    Ref<Label> makeTimeText;
    Ref<Node> makeTimeObject;
    Ref<Image> workerImage;
    Ref<Label> hireText;
    Ref<Button> productLocationButton;
    Ref<Node> scrollContent;

    // Made by the set-up: the price row always, a making-time row for a product with such a group, and a hire row for
    // its stocker and for its chef.
    Ref<UpgradeProductPriceElement> upgradeProductPriceElement;
    Ref<UpgradeProductMakeTimeElement> upgradeProductMakeTimeElement;
    std::vector<Ref<UpgradeHireNPCElement>> upgradeHireElements;

    // The callback is given the product's shelf or machine.
    void InitProductDetailElement(int productIndex, Callback<Node&> onClickProductLocationButton);
    void ShowProductDetailElement();
    void HideProductDetailElement();

    void ShowPriceArrow(bool isShow);
    void ShowHireArrow(bool isShow);

private:
    void OnDisable() override { ShowPriceArrow(false); }

    void AddRows();
    void AddHireRow(int groupIndex, int npcIndex);
    void ShowStack();
    void SetProductInfo();
    int WorkerIndex() const { return _product.MakeNpc > 0 ? _product.MakeNpc : _product.DisplayNpc; }
    bool HasMakeTime() const;

    ProductTableData _product;
    Ref<FacilityEmploy> _facility;
    Ref<GuideArrow> _priceArrow;
};

} // namespace fizz
