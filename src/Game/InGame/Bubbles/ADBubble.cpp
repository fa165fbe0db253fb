/*
 * Fills the widgets of the bubble; Init has to come before SetGuage, since it sets the maximum
 * that the gauge is measured against.
 */
#include "Game/InGame/Bubbles/ADBubble.h"

#include "Engine/Widgets/Image.h"
#include "Engine/Widgets/Label.h"
#include "Game/Core/GameUtil.h"
#include "Game/Core/ResourcesLoader.h"

namespace fizz {

void ADBubble::Init(float maxGuage)
{
    node().SetActive(false);
    _maxGuage = maxGuage;
}

void ADBubble::SetGuage(float currentGuage)
{
    guageFill->fillAmount = GaugeFill(currentGuage, _maxGuage);
}

void ADBubble::SetRewardIcon(GoodsType goodsType)
{
    // With None the old sprite stays on the hidden icon, because no picture is loaded for it.
    rewardIcon->node().SetActive(goodsType != GoodsType::None);
    if (goodsType != GoodsType::None) {
        rewardIcon->sprite = ResourcesLoader::LoadGoodsSprite(goodsType);
    }
}

void ADBubble::SetRewardText(const BigInt& value)
{
    rewardText->node().SetActive(value > 0);
    rewardText->SetText(GameUtil::ConvertNumberToShort(value));
}

} // namespace fizz
