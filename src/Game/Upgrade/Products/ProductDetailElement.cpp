/*
 * Fills a product's page and keeps its figures up to date. InitProductDetailElement copies the
 * table row, makes the upgrade rows that the product calls for and subscribes to money and buffs.
 * ShowProductDetailElement then finds the worker's facility and refreshes everything, rows
 * included. Changes that arrive in between reach SetProductInfo, which skips a page that is not
 * running, so a page must be shown again to catch up.
 */
#include "Game/Upgrade/Products/ProductDetailElement.h"

#include "Engine/Base/Format.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Image.h"
#include "Engine/Widgets/Label.h"
#include "Game/Core/GameUtil.h"
#include "Game/Core/PrefabKeys.h"
#include "Game/Core/PrefabManager.h"
#include "Game/Core/ResourcesLoader.h"
#include "Game/InGame/Facilitys/FacilityEmploy.h"
#include "Game/InGame/StageObject.h"
#include "Game/Table/CharacterTables.h"
#include "Game/Table/Tables.h"
#include "Game/Upgrade/Products/UpgradeHireNPCElement.h"
#include "Game/Upgrade/Products/UpgradeProductMakeTimeElement.h"
#include "Game/Upgrade/Products/UpgradeProductPriceElement.h"
#include "Game/Upgrade/UpgradeWidgets.h"
#include "Game/UserData/UserData.h"

namespace fizz {
namespace {

// The making-time groups up to this one are not for sale.
constexpr int LastFixedMakeTimeGroup = 100;

} // namespace

void ProductDetailElement::InitProductDetailElement(int productIndex, Callback<Node&> onClickProductLocationButton)
{
    _product = GetTable<ProductTable>().GetProductData(productIndex);
    AddRows();
    productLocationButton->onClick.Connect(this, [this, onClickProductLocationButton] {
        // The facility is looked up only when the page is shown, so it is tested at the press and
        // not when the button is connected.
        if (_facility) {
            onClickProductLocationButton(_facility->node());
        }
    });

    UserData& user = UserData::Instance();
    user.AddGoodsChangeCallback(GoodsType::Money, this, &ProductDetailElement::SetProductInfo);
    user.AddBuffChangeCallback(BuffType::IndividualMachineSpeed, this, &ProductDetailElement::SetProductInfo);
    for (const BuffType buff : UserStageData::PriceBuffs) {
        user.AddBuffChangeCallback(buff, this, &ProductDetailElement::SetProductInfo);
    }
}

void ProductDetailElement::AddRows()
{
    PrefabManager& prefabs = *PrefabManager::Instance();
    upgradeProductPriceElement =
        prefabs.GetPrefab<UpgradeProductPriceElement>(KEY_UI_Element_Upgrade_Product_Price, *scrollContent);
    _priceArrow = upgradeProductPriceElement->node().GetInChildren<GuideArrow>();
    if (HasMakeTime()) {
        upgradeProductMakeTimeElement =
            prefabs.GetPrefab<UpgradeProductMakeTimeElement>(KEY_UI_Element_Upgrade_Product_MakeTime, *scrollContent);
        upgradeProductMakeTimeElement->InitUpgradeProductMakeTimeElement(_product.Index);
    }
    // The stocker's row goes in before the chef's, and ShowHireArrow points at the first row there
    // is.
    AddHireRow(_product.HireDisplayNpc, _product.DisplayNpc);
    AddHireRow(_product.HireMakerNpc, _product.MakeNpc);
}

void ProductDetailElement::AddHireRow(int groupIndex, int npcIndex)
{
    // An index of zero or less means that the product has no such worker, and it gets no row.
    if (npcIndex <= 0) {
        return;
    }
    auto* row =
        PrefabManager::Instance()->GetPrefab<UpgradeHireNPCElement>(KEY_UI_Element_Upgrade_Hire_NPC, *scrollContent);
    // This is set before the row's own set-up, which hands out callbacks that lead back to it.
    // Both rows write the same label, but each reports the count for the whole product, so they
    // agree.
    row->onHireCountChanged = {this, [this](int count) { hireText->SetText(Format("X{0}", count)); }};
    row->InitUpgradeHireNPCElement(_product.Index, groupIndex, npcIndex);
    upgradeHireElements.emplace_back(row);
}

bool ProductDetailElement::HasMakeTime() const
{
    // Group 100 gets no making-time row, while group 101 does.
    return _product.UpradeMakeTime > LastFixedMakeTimeGroup;
}

void ProductDetailElement::ShowProductDetailElement()
{
    // The page has to be active first, because SetProductInfo and the hire rows' buttons are not
    // refreshed while they are not running.
    node().SetActive(true);
    productNameText->SetText(GameUtil::GetDes(_product.Name));
    productImage->sprite = ResourcesLoader::LoadProductSprite(_product.Index);
    workerImage->sprite = Sprite::Named(GetTable<NPCTable>().GetHireNPCIcon(WorkerIndex()));

    if (const Ref<StageObject> stage = StageObject::Current()) {
        // The chef decides the facility if there is one, otherwise the stocker does. Without a
        // stage the former facility is kept.
        _facility = ValueOr(stage->employFacilityDic, WorkerIndex());
    }
    // A product with only a stocker may have a facility too, but its stack is not shown.
    const bool hasStack = _facility && _product.MakeNpc > 0;
    productStackText->node().Parent()->SetActive(hasStack);
    if (hasStack) {
        // The facility holds a single callback here, so assigning it replaces whichever was there
        // before.
        _facility->changeStackCB = {this, [this](int) { ShowStack(); }};
        ShowStack();
    }

    upgradeProductPriceElement->SetProductData(_product.Index);
    makeTimeObject->SetActive(HasMakeTime());
    // The row exists only if AddRows found a group that is for sale.
    if (upgradeProductMakeTimeElement) {
        upgradeProductMakeTimeElement->ShowUpgradeProductMakeTimeElement();
    }
    for (const Ref<UpgradeHireNPCElement>& row : upgradeHireElements) {
        row->SetElement();
    }
    SetProductInfo();
}

void ProductDetailElement::HideProductDetailElement()
{
    node().SetActive(false);
}

void ProductDetailElement::ShowStack()
{
    // _facility is used without a test, so this may be called only where hasStack was true.
    productStackText->SetText(
        Format("{0} / {1}", _facility->OutputStackerCurrentCount(), _facility->OutputStackerMaxCount()));
}

void ProductDetailElement::SetProductInfo()
{
    // The page of every product listens, hidden or not; this spares the hidden ones the work.
    if (!IsRunning()) {
        return;
    }
    const UserData& user = UserData::Instance();
    productPriceText->SetText(GameUtil::ConvertNumberToShort(user.userStageData.GetProductFullPrice(_product.Index)));
    buffText->SetText("X" + user.userStageData.GetProductPriceFactor(_product.Index).ToString());
    makeTimeText->SetText(
        Format("{0:F2}", GetMakeSeconds(_product.Index, user.GetProductMakeTimeUpgradeLevel(_product.Index))));
}

void ProductDetailElement::ShowPriceArrow(bool isShow)
{
    // The popup hides a new page before setting it up, and OnDisable leads here, so the arrow may
    // not have been found yet.
    if (_priceArrow) {
        _priceArrow->Show(isShow);
    }
}

void ProductDetailElement::ShowHireArrow(bool isShow)
{
    if (!upgradeHireElements.empty()) {
        upgradeHireElements.front()->ShowHireArrow(isShow);
    }
}

} // namespace fizz
