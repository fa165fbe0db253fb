#pragma once

#include "Game/Upgrade/UpgradeWidgets.h"

namespace fizz {

class CommonButton;
class Image;
class Label;
struct PriceUpgrade;

// The price row of a product's page: its level, what it sells for now and next, and the way to the next jump reward.
class UpgradeProductPriceElement : public Component {
public:
    Ref<CommonButton> upgradeButton;
    Ref<Image> productIcon;
    Ref<Label> productLevelText;
    Ref<Label> productPriceText;
    Ref<Label> productNextPriceText;
    Ref<Node> arrowObject;
    JumpRewardBar rewardBar;

    // From here on it follows the money and the buffs.
    void SetProductData(int productIndex);

    // Buys what the money covers; without enough for one level it offers money.
    void OnClickUpgrade();

    Node& GetUpgradeButtonTr() const;

private:
    void OnEnable() override { Refresh(); }

    void Refresh();
    void ShowElement(const PriceUpgrade& upgrade);
    bool IsMissionStillShort() const;

    int _productIndex = 0;
};

} // namespace fizz
