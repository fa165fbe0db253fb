#pragma once

#include "Game/UI/Popup/PopupBase.h"

#include <vector>

namespace fizz {

class GoodsElement;
class UpgradeManagerElement;

// The manager's upgrades on a screen of their own. The player meets them in the shop; nothing opens this one.
class PopupManagerUpgrade : public PopupBase {
public:
    Ref<GoodsElement> gemElement;
    Ref<Node> scrollContent;

    // The callback of the first showing runs after every close.
    void ShowPopupManagerUpgrade(Callback<> closecb);
    void InitPopupManagerUpgrade();
    void ResetPopupManagerUpgrade();

    void ClosePopup() override;

private:
    std::vector<Ref<UpgradeManagerElement>> _elements;
    Callback<> _closeCallback;
};

} // namespace fizz
