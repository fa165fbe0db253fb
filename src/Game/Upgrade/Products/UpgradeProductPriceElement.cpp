/*
 * Keeps one product's price row in step with the player's money and the buffs on cost and price.
 * SetProductData binds the row to a product and hooks Refresh to those changes; Refresh works out
 * the current upgrade, caches its cost in the stage record and, on a running row, passes it on to
 * be drawn. A press goes through OnClickUpgrade, which asks for the upgrade afresh instead of
 * relying on what was last drawn. The methods share the product index, where 0 means that no
 * product has been set.
 */
#include "Game/Upgrade/Products/UpgradeProductPriceElement.h"

#include "Engine/Base/Format.h"
#include "Game/Core/GameUtil.h"
#include "Game/Core/ResourcesLoader.h"
#include "Game/Core/SoundManager.h"
#include "Game/Mission/Mission.h"
#include "Game/Mission/Screens/StageMissionProgress.h"
#include "Game/Table/ProductTables.h"
#include "Game/Table/Tables.h"
#include "Game/UI/Common/CommonButton.h"
#include "Game/UI/Hud/UIManager.h"
#include "Game/UI/Popup/PopupManager.h"
#include "Game/Upgrade/UpgradeRules.h"
#include "Game/Upgrade/UpgradeWidgets.h"
#include "Game/UserData/UserData.h"

namespace fizz {
namespace {

constexpr int LevelsPerReward = 20;

} // namespace

void UpgradeProductPriceElement::SetProductData(int productIndex)
{
    // Stored first, since the callbacks and the Refresh at the end all read it.
    _productIndex = productIndex;
    productIcon->sprite = ResourcesLoader::LoadProductSprite(productIndex);
    upgradeButton->onButtonClickEvent.ConnectOnce(this, &UpgradeProductPriceElement::OnClickUpgrade);

    UserData& user = UserData::Instance();
    user.AddGoodsChangeCallback(GoodsType::Money, this, &UpgradeProductPriceElement::Refresh);
    user.AddBuffChangeCallback(BuffType::ProductUpgradeCost, this, &UpgradeProductPriceElement::Refresh);
    for (const BuffType buff : UserStageData::PriceBuffs) {
        user.AddBuffChangeCallback(buff, this, &UpgradeProductPriceElement::Refresh);
    }
    Refresh();
}

// The red dots need the cost while the row is out of sight, too.
void UpgradeProductPriceElement::Refresh()
{
    // OnEnable can get here before SetProductData has given the row a product.
    if (_productIndex == 0) {
        return;
    }
    const PriceUpgrade upgrade = GetPriceUpgrade(_productIndex);
    UserData::Instance().userStageData.CacheUpgradeCost(_productIndex, upgrade.cost);
    if (IsRunning()) {
        ShowElement(upgrade);
        rewardBar.Show(upgrade, LevelsPerReward, "X{0}");
    }
}

void UpgradeProductPriceElement::ShowElement(const PriceUpgrade& upgrade)
{
    const UserStageData& record = UserData::Instance().userStageData;
    productPriceText->SetText(GameUtil::ConvertNumberToShort(record.GetProductFullPrice(_productIndex)));
    productNextPriceText->node().SetActive(!upgrade.isMax);
    arrowObject->SetActive(!upgrade.isMax);
    // A maxed product leaves before the table lookup and the price below, which are for an upgrade
    // still on sale.
    if (upgrade.isMax) {
        productLevelText->SetText("MAX");
        return ShowNotForSale(*upgradeButton);
    }
    // The next price is that of the level the money reaches, which is the current one while it reaches none.
    const BigInt& nextProfit = GetTable<ProductPriceTable>().GetProductProfit(
        GetTable<ProductTable>().GetData(_productIndex).PriceIndex, upgrade.targetLevel);
    productNextPriceText->SetText(
        GameUtil::ConvertNumberToShort(nextProfit * record.GetProductPriceFactor(_productIndex)));
    productLevelText->SetText(Format("<SIZE=18>Lv.</SIZE>{0}", upgrade.level));
    ShowPrice(*upgradeButton, GoodsType::Money, upgrade.cost, CommonButtonColor::YELLOW);
}

void UpgradeProductPriceElement::OnClickUpgrade()
{
    if (GetPriceUpgrade(_productIndex).isMax) {
        return;
    }
    PopupManager& popups = *PopupManager::Instance();
    // The purchase has to come before the mission check further down, which reads the product's
    // level from the record. A failed purchase leaves the arrow up and plays no sound.
    if (!BuyPriceUpgrade(_productIndex)) {
        return popups.ShowMoneyShopPopup();
    }
    popups.HideProductPriceArrow();
    if (IsMissionStillShort()) {
        popups.ShowMoneyShopPopup();
    }
    PlaySound(SFXType::SFX_Price_Upgrade);
}

// Whether the mission on the HUD asks for more price levels than this product has.
bool UpgradeProductPriceElement::IsMissionStillShort() const
{
    const MissionPtr mission = UIManager::Instance()->stageMissionProgress->CurrentMission();
    if (!mission) {
        return false;
    }
    const int level = UserData::Instance().userStageData.GetProductLevel(_productIndex);
    const int64_t target = mission->MissionData().ConditionCount;
    // One kind of mission compares the level itself, the other one less than the level: a target
    // of 5 is met at level 5 in the first case and at level 6 in the second. Missions of other
    // categories are not short.
    return (mission->Category() == MissionCategoryType::PRODUCT_UPGRADE_LEVEL && level < target) ||
           (mission->Category() == MissionCategoryType::PRODUCT_UPGRADE_COUNT && level - 1 < target);
}

Node& UpgradeProductPriceElement::GetUpgradeButtonTr() const
{
    return upgradeButton->node();
}

} // namespace fizz
