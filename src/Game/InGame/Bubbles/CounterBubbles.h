#pragma once

#include "Engine/Base/BigInt.h"
#include "Game/InGame/Bubbles/WorldBubble.h"

// The bubbles around a counter.
namespace fizz {

class Image;
class Label;

// What lies on the money pile.
class CounterBubble : public WorldBubble {
public:
    Ref<Label> moneyText;

    void Init(Node& anchor);
    void AddMoney(const BigInt& money);

private:
    BigInt _currentMoney;
};

// How much of a customer's shopping the cashier has packed. It goes to the cashier's feet, and shows above the bird.
class CashierBubble : public WorldBubble {
public:
    Ref<Image> fillImage;

    void InitCashierBubble(Vec2 position);

    // It shows until the fraction has reached 1.
    void UpdateCash(float fraction);
};

class TipBoxBubble : public WorldBubble {
public:
    Ref<Label> tipText;

    void InitTipBoxBubble(Vec2 position);
    void UpdateTip(std::string_view tip);
};

} // namespace fizz
