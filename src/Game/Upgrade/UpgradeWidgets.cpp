/*
 * Fills in the shared parts of upgrade rows: buy buttons, the bar towards the next jump reward,
 * and the pulsing arrow. Rows can be shown again with other values, so each call sets both what it
 * shows and what an earlier call may have left behind.
 */
#include "Game/Upgrade/UpgradeWidgets.h"

#include "Engine/Tween/Tween.h"
#include "Game/Core/GameUtil.h"
#include "Game/Core/ResourcesLoader.h"
#include "Game/Table/ProductTables.h"
#include "Game/Table/UpgradeTables.h"
#include "Game/UI/Common/CommonButton.h"
#include "Game/Upgrade/UpgradeRules.h"
#include "Game/UserData/UserData.h"

namespace fizz {
namespace {

constexpr float FillSeconds = 0.2f;
constexpr float PulseScale = 1.2f;
// For one direction; growing and shrinking back take 1.6 seconds together.
constexpr float PulseSeconds = 0.8f;

} // namespace

void ShowPrice(CommonButton& button, GoodsType goods, const BigInt& price, std::optional<CommonButtonColor> scheme)
{
    button.buttonIcon->sprite = ResourcesLoader::LoadGoodsSprite(goods);
    // ShowNotForSale may have hidden the icon on this same button.
    button.buttonIcon->node().SetActive(true);
    button.buttonText->SetText(GameUtil::ConvertNumberToShort(price));
    if (UserData::Instance().GetGoods(goods) >= price) {
        button.SetCommonColor(scheme.value_or(button.defaultColor));
        button.SetEnableText();
    } else {
        button.SetDisableColor();
        button.SetAlertText();
    }
}

void ShowNotForSale(CommonButton& button, std::string_view text)
{
    button.buttonIcon->node().SetActive(false);
    button.buttonText->SetText(text);
    button.SetDisableColor();
    // Clears the alert look that ShowPrice may have left on the text.
    button.SetEnableText();
}

void JumpRewardBar::Show(const PriceUpgrade& upgrade, int levelsPerReward, std::string_view rewardFormat) const
{
    const bool hasReward = upgrade.rewardLevel > 0 && !upgrade.isMax;
    // A fill still running from the last call would go on to overwrite the full bar set below.
    tween::Kill(*rewardFill);
    rewardObject->SetActive(hasReward);
    if (!hasReward) {
        rewardFill->fillAmount = 1;
        upgradeFill->fillAmount = 0;
        return rewardLevel->SetText("-");
    }
    const auto& jumps = GetTable<ProductJumpTable>();
    const int previous = jumps.GetPreviousRewardLevel(upgrade.level);
    // The share of the way between two rewards. At level 30 between 25 and 50 it is 5 / 25 = 0.2;
    // a target of 40 puts the green fill at 0.6.
    const auto shareAt = [&](int level) { return float(level - previous) / float(upgrade.rewardLevel - previous); };
    tween::Fill(*rewardFill, shareAt(upgrade.level), FillSeconds);
    upgradeFill->fillAmount = shareAt(upgrade.targetLevel);

    const ProductJumpTable::Reward reward = jumps.GetRewardData(upgrade.rewardLevel);
    rewardIcon->sprite = Sprite::Named(GetTable<BuffTable>().GetData(reward.type).Icon);
    rewardText->SetText(Format(rewardFormat, reward.value));
    // Levels since the last multiple: 30 with 25 per reward reads "5 / 25". levelsPerReward must
    // not be 0.
    rewardLevel->SetText(Format("{0} / {1}", upgrade.level % levelsPerReward, levelsPerReward));
}

void GuideArrow::Show(bool isShow)
{
    node().SetActive(isShow);
}

// Hiding can come in mid-pulse, so the scale goes back to 1 for the next showing.
void GuideArrow::OnDisable()
{
    tween::Kill(node());
    node().SetLocalScale(1);
}

// Each step waits for its tween to end before the next one starts, so the two never pull at the
// scale together.
Routine GuideArrow::PulseProcess()
{
    while (true) {
        co_await tween::Scale(node(), PulseScale, PulseSeconds).SetEase(ease);
        co_await tween::Scale(node(), 1, PulseSeconds).SetEase(ease);
    }
}

} // namespace fizz
