/*
 * Lists the current stage's upgrades that are not yet bought, one card each, and buys one when its
 * button is pressed. InitPopupStageManagementUpgrade makes the cards and registers the popup with
 * UserData, and ResetPopupStageManagementUpgrade undoes both. The cards keep themselves up to date
 * through callbacks on money, the price discount and the language.
 */
#include "Game/Upgrade/Management/PopupStageManagementUpgrade.h"

#include "Engine/Base/Format.h"
#include "Game/Core/GameUtil.h"
#include "Game/Core/PrefabKeys.h"
#include "Game/Core/PrefabManager.h"
#include "Game/Core/ResourcesLoader.h"
#include "Game/Mission/MissionManager.h"
#include "Game/Table/CharacterTables.h"
#include "Game/Table/ProductTables.h"
#include "Game/Table/Tables.h"
#include "Game/UI/Common/CommonButton.h"
#include "Game/Upgrade/UpgradeRules.h"
#include "Game/Upgrade/UpgradeWidgets.h"
#include "Game/UserData/UserData.h"

namespace fizz {
namespace {

// The picture of the one product or worker that an upgrade is for; empty when it has none.
Sprite TargetIcon(const StageManagementUpgradeTableData& upgrade)
{
    // The target index is tried as a product first and only then as a worker.
    return GetTable<ProductTable>().Contains(upgrade.TargetIndex)
               ? ResourcesLoader::LoadProductSprite(upgrade.TargetIndex)
               : Sprite::Named(GetTable<NPCTable>().GetNoticeNPCIcon(upgrade.TargetIndex));
}

const char* ValuePattern(int valueType)
{
    // A value of 2 reads "+2%" for Increase, "X2" for Decrease and "+2" for other types.
    return valueType == BuffValueType::Increase ? "+{0}%" : valueType == BuffValueType::Decrease ? "X{0}" : "+{0}";
}

} // namespace

void StageManagementUpgradeElement::InitStageManagementUpgradeElement(const StageManagementUpgradeTableData& data)
{
    // Must be set first, since the icons, texts and price are all worked out from it.
    _tableData = data;
    node().name = fmt::format("Upgrade{}", data.Index);
    ShowIcons();
    upgradeButton->AddListener(this, &StageManagementUpgradeElement::OnClickUpgrade);

    UserData& user = UserData::Instance();
    // The button depends on the player's money and on the discount, so a change in either
    // refreshes it.
    user.AddGoodsChangeCallback(GoodsType::Money, this, &StageManagementUpgradeElement::UpdateUpgradeButton);
    user.AddBuffChangeCallback(BuffType::UpgradePriceSale, this, &StageManagementUpgradeElement::UpdateUpgradeButton,
                               true);
    user.userSettingData.AddChangeLanguageEvent(this, &StageManagementUpgradeElement::ShowTexts, true);
}

void StageManagementUpgradeElement::ShowIcons()
{
    const Sprite target = TargetIcon(_tableData);
    buffImage->sprite = Sprite::Named(GetTable<BuffTable>().GetData(_tableData.BuffIndex).Icon);
    buffImage->node().SetActive(bool(target));
    // With a target, its picture is the main icon and the buff's is shown beside it. Without one,
    // the buff's picture becomes the main icon and the separate image is hidden.
    iconImage->sprite = target ? target : buffImage->sprite;
}

void StageManagementUpgradeElement::ShowTexts()
{
    const int productName = GetTable<ProductTable>().GetProductNameIndex(_tableData.TargetIndex);
    // An index with no product name serves as the text number itself, and a negative one becomes
    // 0. With no product name, -1 gives 0.
    const int targetName = productName > 0 ? productName : std::max(_tableData.TargetIndex, 0);
    titleText->SetText(Format(GameUtil::GetDes(_tableData.BuffIndex), GameUtil::GetDes(targetName)));
    buffText->SetText(
        Format(ValuePattern(GetTable<BuffTable>().GetData(_tableData.BuffIndex).ValueType), _tableData.BuffValue));
}

void StageManagementUpgradeElement::UpdateUpgradeButton()
{
    // A bought card is hidden but keeps its callbacks, so the price is worked out only while the
    // card is running.
    if (IsRunning()) {
        ShowPrice(*upgradeButton, GoodsType::Money, GetStageManagementCost(_tableData));
    }
}

void StageManagementUpgradeElement::OnClickUpgrade()
{
    // If the purchase fails, the card stays for another try.
    if (BuyStageManagementUpgrade(_tableData)) {
        node().SetActive(false);
    }
}

void PopupStageManagementUpgrade::InitPopupStageManagementUpgrade()
{
    // Clearing first keeps a second call from doubling the cards and callbacks.
    ResetPopupStageManagementUpgrade();
    UserData& user = UserData::Instance();
    for (const auto& upgrade :
         GetTable<StageManagementUpgradeTable>().GetStageManagementUpgradeData(user.userStageData.stageIndex)) {
        if (!IsStageManagementBought(upgrade)) {
            _elements.emplace_back(PrefabManager::Instance()->GetPrefab<StageManagementUpgradeElement>(
                KEY_UI_Element_Upgrade_Stage_Management, *scrollContent));
            _elements.back()->InitStageManagementUpgradeElement(upgrade);
        }
    }
    emptyImage->SetActive(_elements.empty());

    user.AddBuffChangeCallback(BuffType::UpgradePriceSale, this, &PopupStageManagementUpgrade::ShowDiscount, true);
    user.userSettingData.AddChangeLanguageEvent(this, &PopupStageManagementUpgrade::ShowDiscount);
    // This is a single slot and not a list, so assigning replaces the former receiver and the
    // reset empties it.
    user.completeStageManagementUpgrade = {this, &PopupStageManagementUpgrade::OnPurchase};
}

void PopupStageManagementUpgrade::ResetPopupStageManagementUpgrade()
{
    for (const Ref<StageManagementUpgradeElement>& element : std::exchange(_elements, {})) {
        // Switched off before Destroy, so the card is already out of view and inactive when it is
        // destroyed.
        element->node().SetActive(false);
        element->node().Destroy();
    }
    UserData& user = UserData::Instance();
    user.RemoveBuffChangeCallback(BuffType::UpgradePriceSale, this, &PopupStageManagementUpgrade::ShowDiscount);
    user.userSettingData.RemoveChangeLanguageEvent(this, &PopupStageManagementUpgrade::ShowDiscount);
    user.completeStageManagementUpgrade = {};
}

void PopupStageManagementUpgrade::ShowDiscount()
{
    discountText->SetText(
        Format(GameUtil::GetDes(discountIndex), UserData::Instance().GetBuff(BuffType::UpgradePriceSale)));
}

void PopupStageManagementUpgrade::OnPurchase(bool isComplete)
{
    // The flag is used and not the list, because bought cards remain in _elements. The mission is
    // counted here only, so opening a stage with nothing left to buy shows the picture without
    // counting.
    emptyImage->SetActive(isComplete);
    if (isComplete) {
        MissionManager::CountMission(MissionCategoryType::UPGRADE_COMPLETE, 0, 1);
    }
}

} // namespace fizz
