#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Tween/Ease.h"
#include "Game/Table/Enums/Goods.h"
#include "Game/Table/Enums/Screen.h"

#include <optional>
#include <string_view>

namespace fizz {

// What the rows of all upgrade screens have in common.

class BigInt;
class CommonButton;
class Image;
class Label;
struct PriceUpgrade;

// Puts a price on a buy button: in the scheme when the player can pay it, and else grey with the price in red. The
// button stays clickable.
void ShowPrice(CommonButton& button, GoodsType goods, const BigInt& price,
               std::optional<CommonButtonColor> scheme = std::nullopt);

// A grey buy button without an icon, for when there is nothing to buy.
void ShowNotForSale(CommonButton& button, std::string_view text = "MAX");

// The way from one jump reward of a product to the next.
struct JumpRewardBar {
    Ref<Node> rewardObject;
    Ref<Image> rewardIcon;
    Ref<Label> rewardText;
    Ref<Label> rewardLevel;
    Ref<Image> rewardFill;
    Ref<Image> upgradeFill; // How far the next purchase would get.

    void Show(const PriceUpgrade& upgrade, int levelsPerReward, std::string_view rewardFormat) const;
};

// Points at the row that a mission is about, and pulses for as long as it is shown.
class GuideArrow : public Component {
public:
    Ease ease = Ease::OutQuad;

    void Show(bool isShow);

private:
    void OnEnable() override { StartRoutine(PulseProcess()); }
    void OnDisable() override;
    Routine PulseProcess();
};

} // namespace fizz
