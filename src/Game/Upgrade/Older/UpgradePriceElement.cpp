/*
 * Draws one product's price row and sells its next step of levels. SetProductData binds the row to
 * a product, and ShowElement then runs again whenever the money or the cost buff changes. Drawing
 * and buying both take their offer from GetUpgrade, so the cost on the button and the cost that is
 * charged follow one rule. A press works the offer out afresh and does not rely on what was last
 * drawn.
 */
#include "Game/Upgrade/Older/UpgradePriceElement.h"

#include "Game/Core/GameUtil.h"
#include "Game/Core/ResourcesLoader.h"
#include "Game/Core/SoundManager.h"
#include "Game/Mission/MissionManager.h"
#include "Game/Service/LogManager.h"
#include "Game/Table/ProductTables.h"
#include "Game/UI/Common/CommonButton.h"
#include "Game/UI/Hud/UIManager.h"
#include "Game/UI/Tutorial/TutorialManager.h"
#include "Game/Upgrade/UpgradeRules.h"
#include "Game/UserData/UserData.h"

namespace fizz {
namespace {

constexpr int LevelsPerStep = 10;
constexpr int LoggedStage = 3; // No stage has this id at present.

} // namespace

void UpgradePriceElement::SetProductData(int productIndex)
{
    // The index must be set before anything below, as ShowElement and the callbacks look
    // everything up by it.
    _productIndex = productIndex;
    productIcon->sprite = ResourcesLoader::LoadProductSprite(productIndex);
    upgradeButton->onButtonClickEvent.ConnectOnce(this, &UpgradePriceElement::OnClickUpgrade);

    UserData& user = UserData::Instance();
    user.AddGoodsChangeCallback(GoodsType::Money, this, &UpgradePriceElement::ShowElement);
    user.AddBuffChangeCallback(BuffType::ProductUpgradeCost, this, &UpgradePriceElement::ShowElement);
    ShowElement();
}

void UpgradePriceElement::OnDisable()
{
    // Only SetProductData adds this callback, so a row that has been disabled follows the money
    // again only after another SetProductData.
    UserData::Instance().RemoveGoodsChangeCallback(GoodsType::Money, this, &UpgradePriceElement::ShowElement);
}

PriceUpgrade UpgradePriceElement::GetUpgrade() const
{
    PriceUpgrade upgrade = GetPriceUpgrade(_productIndex, UserData::Instance().GetGoods(GoodsType::Money), 100);
    // The percentage is what remains to be paid: at 80, a cost of 500 becomes 500 * 80 / 100 =
    // 400.
    upgrade.cost = upgrade.cost * GetPriceCostPercent() / 100;
    return upgrade;
}

void UpgradePriceElement::ShowElement()
{
    const PriceUpgrade upgrade = GetUpgrade();
    // This stands before the return for the highest level, so the record is written for a finished
    // product as well.
    UserData::Instance().userStageData.CacheUpgradeCost(_productIndex, upgrade.cost);

    const int priceIndex = GetTable<ProductTable>().GetData(_productIndex).PriceIndex;
    productPriceText->SetText(GameUtil::ConvertNumberToShort(
        GetTable<ProductPriceTable>().GetProductProfit(priceIndex, upgrade.targetLevel)));
    rewardBar.Show(upgrade, LevelsPerStep, "{0}");
    if (upgrade.isMax) {
        productLevelText->SetText("MAX");
        return ShowNotForSale(*upgradeButton);
    }
    // The label counts whole steps: level 37 shows as 37 / 10 = 3.
    productLevelText->SetText(Format("<SIZE=18>Lv.</SIZE>{0}", upgrade.level / LevelsPerStep));
    ShowPrice(*upgradeButton, GoodsType::Money, upgrade.cost);

    // The levels are counted before the second discount, so the money may cover the cost and yet no level.
    if (!upgrade.CanBuy()) {
        upgradeButton->SetDisableColor();
        upgradeButton->SetAlertText();
    }
}

// The lesson on prices is over with the first press, whether it buys anything or not.
void UpgradePriceElement::OnClickUpgrade()
{
    const UserData& user = UserData::Instance();
    if (!user.userTutorialData.IsTutorialCleared(TutorialStep::Upgrade_Price)) {
        TutorialManager::Get().ClearTutorial(TutorialStep::Upgrade_Price);
        UIManager::Instance()->UpdateLockStatus();
    }
    // The offer is kept from before the purchase, since its old level is still needed below to
    // count the steps gained.
    const PriceUpgrade upgrade = GetUpgrade();
    if (!ApplyPriceUpgrade(_productIndex, upgrade)) {
        return;
    }
    if (user.userStageData.stageIndex == LoggedStage && upgrade.targetLevel % LevelsPerStep == 0) {
        LogManager::SimpleLog(Format("m_3stage_levelup_{0}_{1}", _productIndex, upgrade.targetLevel));
    }
    // Each level is divided before subtracting, so only tens that were crossed count: from 20 to
    // 40 gives 4 - 2 = 2, while from 12 to 15 gives 1 - 1 = 0. The result is counted under 0 and
    // again under the product's own index.
    const int steps = upgrade.targetLevel / LevelsPerStep - upgrade.level / LevelsPerStep;
    for (const int product : {0, _productIndex}) {
        MissionManager::CountMission(MissionCategoryType::PRODUCT_UPGRADE_LEVEL, product, steps);
    }
    PlaySound(SFXType::SFX_Price_Upgrade);
}

Node& UpgradePriceElement::GetUpgradeButtonTr() const
{
    return upgradeButton->node();
}

} // namespace fizz
