/*
 * Draws a row for each buff of the manager upgrade table and sells its next level. MakeAll creates
 * the rows, and initialising one stores its buff index, connects its button and registers its red
 * dot before the first draw. Of the upgrade itself a row keeps just that index, so level and price
 * are looked up again at each draw and press. A purchase therefore ends by setting the dot and
 * redrawing, or both would still show the old level.
 */
#include "Game/Upgrade/Management/UpgradeManagerElement.h"

#include "Engine/Base/Format.h"
#include "Engine/Base/Parse.h"
#include "Game/Core/GameUtil.h"
#include "Game/Core/PrefabKeys.h"
#include "Game/Core/PrefabManager.h"
#include "Game/Core/ResourcesLoader.h"
#include "Game/Table/Tables.h"
#include "Game/Table/UpgradeTables.h"
#include "Game/UI/Common/CommonButton.h"
#include "Game/UI/Hud/UIManager.h"
#include "Game/UI/Popup/PopupManager.h"
#include "Game/Upgrade/UpgradeRules.h"
#include "Game/UserData/UserData.h"

namespace fizz {
namespace {

// False once no next level exists, so the top level raises no dot; a balance equal to the price is
// enough.
bool IsAffordable(int buffIndex)
{
    const ManagerUpgradeTableData* next = GetNextManagerUpgrade(buffIndex);
    return next && UserData::Instance().GetGoods(GoodsType::Dia) >= next->BuyPrice;
}

} // namespace

std::vector<Ref<UpgradeManagerElement>> UpgradeManagerElement::MakeAll(Node& parent)
{
    std::vector<Ref<UpgradeManagerElement>> rows;
    for (const int buffIndex : GetTable<ManagerUpgradeTable>().GetBuffIndexList()) {
        rows.emplace_back(
            PrefabManager::Instance()->GetPrefab<UpgradeManagerElement>(KEY_UI_Element_Upgrade_Manager, parent));
        rows.back()->InitUpgradeManagerElement(buffIndex);
    }
    return rows;
}

void UpgradeManagerElement::InitUpgradeManagerElement(int buffIndex)
{
    _buffIndex = buffIndex;
    node().name = fmt::format("Manager{}", buffIndex);
    upgradeButton->onButtonClickEvent.ConnectOnce(this, &UpgradeManagerElement::OnClickUpgradeButton);
    // The check captures the index by value and not the row, so it can run without touching this
    // component.
    UIManager::Instance()->InitReddot(ReddotType::ManagerUpgrade, buffIndex, reddot,
                                      [buffIndex] { return IsAffordable(buffIndex); });
    SetUpgradeManagerElement();
}

void UpgradeManagerElement::SetUpgradeManagerElement()
{
    const BuffTableData& buff = GetTable<BuffTable>().GetData(_buffIndex);
    buffIcon->sprite = Sprite::Named(buff.Icon);
    buffDesText->SetText(GameUtil::GetDes(ParseInt(buff.Des).value_or(0)));
    ShowValues(buff, UserData::Instance().GetManagerUpgradeLevel(_buffIndex));

    const ManagerUpgradeTableData* next = GetNextManagerUpgrade(_buffIndex);
    const bool hasPrice = next && next->BuyPrice > 0;
    // The level held is derived from the row on offer: when level 4 is next, this shows Level 3.
    levelText->SetText(next ? Format("Level {0}", next->Level - 1) : "MAX");
    upgradeButton->SetCommonColor(next ? CommonButtonColor::YELLOW : CommonButtonColor::ORANGE);
    upgradeButton->buttonText->SetText(hasPrice ? next->BuyPrice.ToString() : next ? "FREE" : "MAX");
    upgradeButton->buttonIcon->node().SetActive(hasPrice);
    if (hasPrice) {
        upgradeButton->buttonIcon->sprite = ResourcesLoader::LoadItemSprite(next->BuyType);
    }
}

// A plain amount is written as everywhere else, "+1", since a list of values that says nothing would be no use.
void UpgradeManagerElement::ShowValues(const BuffTableData& buff, int level)
{
    const auto levels = GetTable<ManagerUpgradeTable>().GetBuffLevelList(_buffIndex);
    const auto valueAt = [&](int64_t at) {
        // Levels count from 1 and positions from 0. With five rows, level 5 reads position 4, and
        // the level after it is capped at 5 and reads position 4 again. Level 0 asks for position
        // -1, which RowAt has to accept.
        const int value = RowAt(levels, std::min<int64_t>(at, std::ssize(levels)) - 1).BuffValue;
        switch (buff.ValueType) {
        case BuffValueType::Decrease:
            return Format("X{0}", at > 0 ? value : 1);
        case BuffValueType::Increase:
            return Format("{0}%", value);
        default:
            return buff.GetBuffedString(value);
        }
    };
    buffCurrentValueText->SetText(valueAt(level));
    buffNextValueText->SetText(valueAt(int64_t{level} + 1));
}

void UpgradeManagerElement::OnClickUpgradeButton()
{
    // Fetched before the purchase, so that a refusal can name the price that was asked for.
    const ManagerUpgradeTableData* next = GetNextManagerUpgrade(_buffIndex);
    if (BuyManagerUpgrade(_buffIndex)) {
        UIManager::Instance()->ForceOnOffReddot(IsAffordable(_buffIndex), ReddotType::ManagerUpgrade, _buffIndex);
        SetUpgradeManagerElement();
    } else if (next && GoodsType(next->BuyType) == GoodsType::Dia) {
        PopupManager::Instance()->ShowLackItemPopup(GoodsType::Dia, next->BuyPrice, {}, true);
    }
}

} // namespace fizz
