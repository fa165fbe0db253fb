#pragma once

#include "Engine/Scene/Component.h"

#include <vector>

namespace fizz {

struct BuffTableData;
class CommonButton;
class Image;
class Label;

// One of the manager's upgrades, which outlast the stage. It reads its level from the record whenever it needs it.
class UpgradeManagerElement : public Component {
public:
    // A row for every upgrade, in table order, set up and with its red dot.
    static std::vector<Ref<UpgradeManagerElement>> MakeAll(Node& parent);

    Ref<Image> buffIcon;
    Ref<Label> levelText;
    Ref<Label> buffDesText;
    Ref<Label> buffCurrentValueText;
    Ref<Label> buffNextValueText;
    Ref<CommonButton> upgradeButton;
    Ref<Node> reddot;

    void InitUpgradeManagerElement(int buffIndex);
    void SetUpgradeManagerElement();
    void OnClickUpgradeButton();

    int BuffIndex() const { return _buffIndex; }

private:
    void ShowValues(const BuffTableData& buff, int level);

    int _buffIndex = 0;
};

} // namespace fizz
