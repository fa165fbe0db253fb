/*
 * Shows a product's making time beside that of the next level, and sells that level. Each drawing
 * reads the level and the next table row afresh, so the same method serves the first showing, a
 * change of money and a purchase.
 */
#include "Game/Upgrade/Products/UpgradeProductMakeTimeElement.h"

#include "Engine/Base/Format.h"
#include "Game/Core/GameConfig.h"
#include "Game/Table/ProductTables.h"
#include "Game/UI/Common/CommonButton.h"
#include "Game/Upgrade/UpgradeRules.h"
#include "Game/Upgrade/UpgradeWidgets.h"
#include "Game/UserData/UserData.h"

namespace fizz {

void UpgradeProductMakeTimeElement::InitUpgradeProductMakeTimeElement(int productIndex)
{
    _productIndex = productIndex;
    upgradeButton->AddListener(this, &UpgradeProductMakeTimeElement::OnClickUpgrade);
    // A product with no further level has nothing to pay for, so it does not listen.
    if (const ProductMakeTimeTableData* next = GetNextMakeTime(productIndex)) {
        UserData::Instance().AddGoodsChangeCallback(next->BuyType, this, [this] {
            if (IsRunning()) {
                ShowUpgradeProductMakeTimeElement();
            }
        });
    }
}

void UpgradeProductMakeTimeElement::ShowUpgradeProductMakeTimeElement()
{
    const int level = UserData::Instance().GetProductMakeTimeUpgradeLevel(_productIndex);
    const ProductMakeTimeTableData* next = GetNextMakeTime(_productIndex);
    levelText->SetText(Format("LV {0}", level));
    makeTimeText->SetText(Format("{0:F2}", GetMakeSeconds(_productIndex, level)));
    // The pointer serves as the condition: a null one hides the next time.
    nextObject->SetActive(next);
    if (next) {
        // The time for level + 1 is asked for only when that level exists; at level 4 the row
        // shows the times of 4 and 5.
        makeNextTimeText->SetText(Format("{0:F2}", GetMakeSeconds(_productIndex, level + 1)));
        ShowPrice(*upgradeButton, GameConfig::GetGoodsType(next->BuyType), next->BuyPrice);
    } else {
        ShowNotForSale(*upgradeButton);
        upgradeButton->SetDisableText();
    }
}

void UpgradeProductMakeTimeElement::OnClickUpgrade()
{
    // A purchase that fails leaves the row as it was drawn.
    if (BuyMakeTimeUpgrade(_productIndex)) {
        ShowUpgradeProductMakeTimeElement();
    }
}

} // namespace fizz
