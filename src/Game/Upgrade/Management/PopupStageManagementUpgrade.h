#pragma once

#include "Game/Table/UpgradeTables.h"
#include "Game/UI/Popup/PopupBase.h"

#include <vector>

namespace fizz {

class CommonButton;
class Image;

// One upgrade of the stage. Once it is bought it hides.
class StageManagementUpgradeElement : public Component {
public:
    Ref<Image> iconImage;
    Ref<Image> buffImage; // On the corner of the icon, when that shows a target.
    Ref<Label> titleText;
    Ref<Label> buffText;
    Ref<CommonButton> upgradeButton;

    void InitStageManagementUpgradeElement(const StageManagementUpgradeTableData& data);
    void OnClickUpgrade();
    void UpdateUpgradeButton();

    const StageManagementUpgradeTableData& TableData() const { return _tableData; }

private:
    void OnEnable() override { UpdateUpgradeButton(); }

    void ShowIcons();
    void ShowTexts();

    StageManagementUpgradeTableData _tableData;
};

// The upgrades of the current stage that are still to be bought.
class PopupStageManagementUpgrade : public PopupBase {
public:
    Ref<Label> discountText;
    int discountIndex = 0; // A text that takes the percentage.
    Ref<Node> emptyImage;
    Ref<Node> scrollContent;

    void InitPopupStageManagementUpgrade();
    void ResetPopupStageManagementUpgrade();

    const std::vector<Ref<StageManagementUpgradeElement>>& Elements() const { return _elements; }

private:
    void ShowDiscount();
    void OnPurchase(bool isComplete);

    std::vector<Ref<StageManagementUpgradeElement>> _elements;
};

} // namespace fizz
