#include "Game/Upgrade/UpgradeWidgets.h"

#include "Engine/Tween/Tween.h"
#include "Game/Core/GameUtil.h"
#include "Game/Core/ResourcesLoader.h"
#include "Game/UI/Common/CommonButton.h"
#include "Game/UserData/UserData.h"

namespace fizz {
namespace {

constexpr float PulseScale = 1.2f;
constexpr float PulseSeconds = 0.8f;

} // namespace

void ShowPrice(CommonButton& button, GoodsType goods, const BigInt& price, std::optional<CommonButtonColor> scheme)
{
    button.buttonIcon->sprite = ResourcesLoader::LoadGoodsSprite(goods);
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
    button.SetEnableText();
}

void GuideArrow::Show(bool isShow)
{
    node().SetActive(isShow);
}

void GuideArrow::OnDisable()
{
    tween::Kill(node());
    node().SetLocalScale(1);
}

Routine GuideArrow::PulseProcess()
{
    while (true) {
        co_await tween::Scale(node(), PulseScale, PulseSeconds).SetEase(ease);
        co_await tween::Scale(node(), 1, PulseSeconds).SetEase(ease);
    }
}

} // namespace fizz
