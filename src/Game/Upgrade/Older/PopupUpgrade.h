#pragma once

#include "Game/Upgrade/Older/EmployElements.h"
#include "Game/Upgrade/Older/UpgradePages.h"
#include "Game/Upgrade/Older/UpgradePriceElement.h"

namespace fizz {

// The three pages of buffs, after one of prices and one of hires; that one has no tab. Nothing opens it at present.
class PopupUpgrade final : public UpgradePages {
public:
    PopupUpgrade() { pageOrder = UpgradePage::Price; }

    Ref<Node> priceReddot;
    PooledList<UpgradePriceElement> priceElements;
    PooledList<UpgradeEmployElement> employElements;

    void ShowPage(UpgradePage page) override;

private:
    void InitializePopup() override;
    void InitLists() override;
    void SetStaffData() override;
    void SetProductData();
    void OnAddProduct();
    void ShowPriceScroll();
    void ShowEmployScroll();
};

} // namespace fizz
