#pragma once

#include "Engine/Base/BigInt.h"
#include "Game/InGame/Bubbles/WorldBubble.h"

namespace fizz {

class Image;
class Label;

// The offer of an advertisement, over the ATM or the guard: its reward, and a gauge. Its point is the tip of its tail.
class ADBubble : public WorldBubble {
public:
    Ref<Image> bubbleIcon;
    Ref<Image> guageFill;
    Ref<Image> rewardIcon;
    Ref<Label> rewardText;

    // Hides it.
    void Init(float maxGuage);
    void SetGuage(float currentGuage);

    // None, and an amount of 0, hide their piece.
    void SetRewardIcon(GoodsType goodsType);
    void SetRewardText(const BigInt& value);

private:
    float _maxGuage = 0;
};

} // namespace fizz
