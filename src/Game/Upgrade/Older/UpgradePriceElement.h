#pragma once

#include "Game/Upgrade/UpgradeWidgets.h"

namespace fizz {

// A product's price row on the older upgrade screen. It counts in tens of levels, knows nothing of the theme's costs,
// and takes the discount off twice.
class UpgradePriceElement : public Component {
public:
    Ref<CommonButton> upgradeButton;
    Ref<Image> productIcon;
    Ref<Label> productLevelText;
    Ref<Label> productPriceText;
    JumpRewardBar rewardBar;

    // From here on it follows the money and the discount, and keeps the record's note of its cost.
    void SetProductData(int productIndex);
    void OnClickUpgrade();
    Node& GetUpgradeButtonTr() const;

private:
    void OnDisable() override;
    PriceUpgrade GetUpgrade() const;
    void ShowElement();

    int _productIndex = 0;
};

} // namespace fizz
