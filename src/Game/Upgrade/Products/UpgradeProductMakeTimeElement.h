#pragma once

#include "Engine/Scene/Component.h"

namespace fizz {

class CommonButton;
class Label;

// The making-time row of a machine product's page. It sells one level at a time.
class UpgradeProductMakeTimeElement : public Component {
public:
    Ref<Label> levelText;
    Ref<Label> makeTimeText;
    Ref<Label> makeNextTimeText;
    Ref<Node> nextObject; // The next time, with its arrow.
    Ref<CommonButton> upgradeButton;

    void InitUpgradeProductMakeTimeElement(int productIndex);
    void ShowUpgradeProductMakeTimeElement();
    void OnClickUpgrade();

private:
    int _productIndex = 0;
};

} // namespace fizz
