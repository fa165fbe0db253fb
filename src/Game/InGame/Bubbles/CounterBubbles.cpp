/*
 * Drives three bubbles: a running total of money, a packing gauge that hides itself when full, and
 * a tip text.
 */
#include "Game/InGame/Bubbles/CounterBubbles.h"

#include "Engine/Widgets/Image.h"
#include "Engine/Widgets/Label.h"
#include "Game/Core/GameUtil.h"

namespace fizz {

void CounterBubble::Init(Node& anchor)
{
    ShowAt(anchor);
    _currentMoney = 0;
    AddMoney(0);
}

void CounterBubble::AddMoney(const BigInt& money)
{
    // A negative amount takes money off, but the total stops at 0: 50 and then -80 leaves 0, not
    // -30.
    _currentMoney = std::max(_currentMoney + money, BigInt(0));
    moneyText->SetText(GameUtil::ConvertNumberToShort(_currentMoney));
}

void CashierBubble::InitCashierBubble(Vec2 position)
{
    // A fill still running would go on changing the gauge after the reset.
    tween::Kill(*fillImage);
    fillImage->fillAmount = 0;
    node().SetPosition(position);
    node().SetActive(false);
}

void CashierBubble::UpdateCash(float fraction)
{
    constexpr float FillSeconds = 0.3f;
    const auto hideWhenFull = [this] {
        // Runs when the fill has ended, so the full gauge is seen before the bubble goes.
        if (fillImage->fillAmount >= 1) {
            fillImage->fillAmount = 0;
            node().SetActive(false);
        }
    };
    node().SetActive(true);
    tween::Kill(*fillImage);
    tween::Fill(*fillImage, fraction, FillSeconds).OnComplete({this, hideWhenFull});
}

void TipBoxBubble::InitTipBoxBubble(Vec2 position)
{
    ShowAt(position);
    UpdateTip("0");
}

void TipBoxBubble::UpdateTip(std::string_view tip)
{
    tipText->SetText(tip);
}

} // namespace fizz
