#pragma once

#include "Game/UI/Hud/Reddot.h"
#include "Game/UI/Popup/PopupBase.h"
#include "Game/Upgrade/Older/EmployElements.h"

namespace fizz {

class ScrollView;

// Everyone who can be hired on the stage: the guard, the super staff and the workers. Nothing opens it at present.
class PopupEmployment final : public PopupBase {
public:
    Ref<ScrollView> emploayElementScroll;
    Ref<Button> infoButton;
    Ref<UpgradeEmployGuardElement> employGuardElement;
    Ref<UpgradeEmployNPCCouponElement> employNPCCouponElement;
    PooledList<UpgradeEmployElement> employElements;
    Ref<Node> upgradeEmptyText;

    // These read the current stage's lists, which are empty until then. The first also sets up the HUD's red dot.
    void InitAllStaffData();
    void InitProductsData();

    void ShowPopup() override;

    // The dot is on at once only as it is registered; after that, when the shortest hire ends.
    bool CheckEmploymentReddot(bool isInit, const ReddotCheckDelegate::SetRemainTime& setRemainTime) const;

private:
    void InitializePopup() override;
    void SetStaffData();
    void SetProductData() { upgradeEmptyText->SetActive(_roster.products.empty()); }

    StaffRoster _roster;
};

} // namespace fizz
