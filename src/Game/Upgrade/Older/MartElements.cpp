/*
 * Sells levels on rows that differ in where the level is kept and how it maps to a price list.
 * LevelElement holds the common path: NextCost gives the price or nothing at the top, ShowButton
 * draws it, and Pay takes it. A subclass has to set its index and _currentLevel before drawing,
 * since NextCost reads both. After a payment it raises the level and draws itself again. Goods
 * changes while the row is enabled redraw just the button.
 */
#include "Game/Upgrade/Older/MartElements.h"

#include "Game/Core/GameConfig.h"
#include "Game/Core/GameUtil.h"
#include "Game/Core/ResourcesLoader.h"
#include "Game/InGame/Facilitys/FacilityEmploy.h"
#include "Game/InGame/Facilitys/FacilityMaker.h"
#include "Game/InGame/StageObject.h"
#include "Game/Service/LogManager.h"
#include "Game/Table/UpgradeTables.h"
#include "Game/UI/Common/CommonButton.h"
#include "Game/UI/Hud/UIManager.h"
#include "Game/UI/Popup/PopupManager.h"
#include "Game/Upgrade/UpgradeWidgets.h"
#include "Game/UserData/UserData.h"

namespace fizz {
namespace {

// Both OnEnable and OnDisable walk this list, so the callbacks added and removed match.
constexpr std::array Currencies{GoodsType::Dia, GoodsType::Money};

// What the row at that position of a level list costs, if there is one.
template <class Cost, class Row>
std::optional<Cost> CostAt(std::span<const Row> levels, int position)
{
    // A position past the last row means that the top is reached. With five rows, positions 0 to 4
    // have a cost and 5 has none; a negative position is not caught here.
    if (position >= std::ssize(levels)) {
        return std::nullopt;
    }
    const Row& level = RowAt(levels, position);
    return Cost{GameConfig::GetGoodsType(level.BuyType), level.BuyPrice};
}

} // namespace

void LevelElement::Awake()
{
    upgradeButton->AddListener(this, &LevelElement::OnClickUpgrade);
}

void LevelElement::OnEnable()
{
    for (const GoodsType goods : Currencies) {
        UserData::Instance().AddGoodsChangeCallback(goods, this, &LevelElement::OnGoodsChange);
    }
}

void LevelElement::OnDisable()
{
    for (const GoodsType goods : Currencies) {
        UserData::Instance().RemoveGoodsChangeCallback(goods, this, &LevelElement::OnGoodsChange);
    }
}

void LevelElement::ShowButton()
{
    if (const std::optional<Cost> cost = NextCost()) {
        ShowPrice(*upgradeButton, cost->goods, cost->amount);
    } else {
        ShowNotForSale(*upgradeButton);
        upgradeButton->SetDisableText();
    }
}

void LevelElement::ShowLevel()
{
    // The button is drawn through the virtual ShowButton, so a subclass can replace that part and
    // keep this text.
    levelText->SetText(NextCost() ? Format("Lv.{0}", _currentLevel) : "MAX");
    ShowButton();
}

std::optional<BigInt> LevelElement::Pay() const
{
    const std::optional<Cost> cost = NextCost();
    // An empty result stands both for the top level and for goods that could not be taken, so
    // callers must change nothing without a value. A refusal in money passes silently; one in gems
    // opens the popup.
    if (cost && UserData::Instance().AddGoods(cost->goods, -cost->amount)) {
        return cost->amount;
    }
    if (cost && cost->goods == GoodsType::Dia) {
        PopupManager::Instance()->ShowLackItemPopup(cost->goods, cost->amount, {}, true);
    }
    return std::nullopt;
}

void LevelElement::LogSpend(const BigInt& cost, std::optional<int> type) const
{
    // The logged levels come from _currentLevel at the time of the call, so it matters whether the
    // caller has already moved it on.
    Parameters parameters{{"m_count", cost.ToString()},
                          {"b_level", std::to_string(_currentLevel)},
                          {"a_level", std::to_string(_currentLevel + 1)}};
    if (type) {
        parameters.insert(parameters.begin(), {"type", ToString(SpendGemType(*type))});
    }
    LogManager::Log("m_spend_gem", parameters);
}

void BuffLevelElement::ShowBuff(int nextValue)
{
    const BuffTableData& buff = GetTable<BuffTable>().GetData(_buffIndex);
    buffIcon->sprite = Sprite::Named(buff.Icon);
    buffDiscriptionText->SetText(GameUtil::GetDes(buff.Name));
    // At the top the value passed in is ignored and the text is cleared.
    buffAfterText->SetText(NextCost() ? buff.GetBuffedString(nextValue) : "");
    ShowLevel();
}

void UpgradeMartElement::SetBuffData(int buffIndex, Callback<int, int> upgradeCallback)
{
    // Setting the same buff again keeps the level reached; another buff starts over at 1.
    if (std::exchange(_buffIndex, buffIndex) != buffIndex) {
        _currentLevel = 1;
    }
    _upgradeCallback = std::move(upgradeCallback);
    ShowElement();
}

auto UpgradeMartElement::NextCost() const -> std::optional<Cost>
{
    // Level 1 is the row at position 0, so the current level is also the position of the next row.
    // With five rows, level 5 has no next cost.
    return CostAt<Cost>(GetTable<UpgradeTable>().GetBuffList(_buffIndex), _currentLevel);
}

void UpgradeMartElement::ShowElement()
{
    const auto& upgrades = GetTable<UpgradeTable>();
    const std::optional<Cost> cost = NextCost();
    const int value = upgrades.GetBuffValue(_buffIndex, _currentLevel - 1);
    buffBeforeText->SetText(GetTable<BuffTable>().GetData(_buffIndex).GetBuffedString(value));
    nextArrow->SetActive(cost.has_value());
    // The cache gets 0 at the top level, which replaces the price of the last level bought.
    UserData::Instance().userStageData.CacheUpgradeMartCost(_buffIndex, cost ? cost->amount : 0);
    ShowBuff(upgrades.GetBuffValue(_buffIndex, _currentLevel));
}

void UpgradeMartElement::OnClickUpgrade()
{
    // Runs before the payment, so it receives the old level even when the press buys nothing.
    _upgradeCallback(_buffIndex, _currentLevel);
    const std::optional<BigInt> paid = Pay();
    if (!paid) {
        return;
    }
    LogSpend(*paid, _buffIndex);
    ++_currentLevel;
    ShowElement();
    if (_buffIndex == int(BuffType::AddFacilityStack)) {
        // Makers bought earlier are told to take up their upgrade data again, for this buff alone.
        for (FacilityMaker* maker : StageObject::Current()->GetPurchasedFacilitys<FacilityMaker>(FacilityType::Maker)) {
            maker->SetUpgradeData();
        }
    }
}

void UpgradeMartStageElement::SetUpgradeData(int buffIndex)
{
    _buffIndex = buffIndex;
    _currentLevel = UserData::Instance().GetMartStageUpgradeLevel(buffIndex);
    ShowBuff(GetTable<UpgradeStageTable>().GetBuffValue(buffIndex, _currentLevel + 1));
}

auto UpgradeMartStageElement::NextCost() const -> std::optional<Cost>
{
    // Here level 0 is itself the row at position 0, so the next one is a step further than in
    // UpgradeMartElement. With five rows, level 4 is the top.
    return CostAt<Cost>(GetTable<UpgradeStageTable>().GetBuffList(_buffIndex), _currentLevel + 1);
}

void UpgradeMartStageElement::OnClickUpgrade()
{
    if (const std::optional<BigInt> paid = Pay()) {
        UserData::Instance().AddMartStageUpgradeLevel(_buffIndex);
        // The saved level has risen but _currentLevel has not, so the log gets the levels before
        // and after, and the type comes from the row held before the purchase. SetUpgradeData must
        // follow, as it reloads the level.
        LogSpend(*paid, RowAt(GetTable<UpgradeStageTable>().GetBuffList(_buffIndex), _currentLevel).UpgradeStageType);
        SetUpgradeData(_buffIndex);
    }
}

void UpgradeMartStageHireElement::SetUpgradeData(const StaffEntry& staff)
{
    _staff = staff;
    _currentLevel = UserData::Instance().GetMartStageHireUpgradeLevel(staff.npcIndex);
    card.Show(staff);
    if (staff.isEnable) {
        ShowLevel();
    } else {
        ShowButton();
    }
    StageObject::Current()->preparedStaffAddCallback.ConnectOnce(
        this, &UpgradeMartStageHireElement::OnPreparedStaffAddCallback);
}

auto UpgradeMartStageHireElement::NextCost() const -> std::optional<Cost>
{
    const int stage = UserData::Instance().userStageData.stageIndex;
    // The list holds this staff member's levels on the current stage, and level 0 buys the row at
    // position 0.
    return CostAt<Cost>(GetTable<UpgradeStageHireTable>().GetLevelList(stage, _staff.npcIndex), _currentLevel);
}

// A locked row only takes the lock, and keeps the texts that it had.
void UpgradeMartStageHireElement::ShowButton()
{
    // Goods changes arrive here too, so without this check a locked row would have its lock
    // replaced by a price.
    if (_staff.isEnable) {
        return LevelElement::ShowButton();
    }
    upgradeButton->SetDisableText();
    upgradeButton->buttonIcon->sprite = ResourcesLoader::LoadLockIcon();
    upgradeButton->buttonIcon->node().SetActive(true);
}

void UpgradeMartStageHireElement::OnClickUpgrade()
{
    // A locked row does not attempt a payment, so a press on it takes no goods and opens no popup.
    if (const std::optional<BigInt> paid = _staff.isEnable ? Pay() : std::nullopt) {
        UserData::Instance().AddMartStageHireUpgradeLevel(_staff.npcIndex);
        HireForGood(_staff.npcIndex, false);
        UIManager::Instance()->RefreshReddot(ReddotType::Employment);
        SetUpgradeData(_staff);
        LogSpend(*paid, std::nullopt);
    }
}

void UpgradeMartStageHireElement::OnPreparedStaffAddCallback(const StageStaffData& role)
{
    const Ref<FacilityEmploy> place = ValueOr(StageObject::Current()->employFacilityDic, role.npcIndex);
    // The callback reports additions of other staff too, and the role may have no employ facility.
    // A match replaces the level text with the head count, such as X3, until the level is drawn
    // again.
    if (place && role.npcIndex == _staff.npcIndex) {
        levelText->SetText(Format("X{0}", place->npcCount));
    }
}

} // namespace fizz
