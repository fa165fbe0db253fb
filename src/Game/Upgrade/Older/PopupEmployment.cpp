/*
 * Fills the hire popup from a roster of the current stage and feeds the HUD's red dot for
 * employment. Setup reads the roster's lists and connects to its signals, so that a new product, a
 * new super staff member or a filled role redraws the rows. Redrawing the staff also refreshes the
 * red dot, whose check reads the remaining hire times back from those same rows.
 */
#include "Game/Upgrade/Older/PopupEmployment.h"

#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/ScrollView.h"
#include "Game/UI/Hud/UIManager.h"
#include "Game/UI/Popup/PopupManager.h"

namespace fizz {

void PopupEmployment::InitAllStaffData()
{
    _roster.InitStaffData();
    _roster.InitSuperStaffData();
    _roster.onAddSuperStaff.ConnectOnce(this, &PopupEmployment::SetStaffData);
    _roster.onEnableStaff.ConnectOnce(this, [this] {
        SetProductData();
        SetStaffData();
        UIManager::Instance()->RefreshReddot(ReddotType::Employment, 0, true);
    });
    employNPCCouponElement->InitElement({this, &PopupEmployment::SetStaffData});
    SetStaffData();
    // The check tests its Ref to the popup before using it, and an empty one gives false.
    UIManager::Instance()->InitEmploymentButtonReddot(
        [popup = Ref<PopupEmployment>(*this)](bool isInit, const ReddotCheckDelegate::SetRemainTime& setRemainTime) {
            return popup && popup->CheckEmploymentReddot(isInit, setRemainTime);
        });
}

void PopupEmployment::InitProductsData()
{
    _roster.InitProductsData();
    _roster.onAddProduct.ConnectOnce(this, [this] {
        SetProductData();
        SetStaffData();
    });
    SetProductData();
}

void PopupEmployment::InitializePopup()
{
    PopupBase::InitializePopup();
    infoButton->onClick.Connect(this, [] { PopupManager::Instance()->ShowGuardInfo(); });
}

void PopupEmployment::ShowPopup()
{
    PopupBase::ShowPopup();
    emploayElementScroll->ScrollToStart();
    SetStaffData();
    upgradeEmptyText->SetActive(false);
}

void PopupEmployment::SetStaffData()
{
    employGuardElement->SetEnable();
    employNPCCouponElement->SetStaffData(_roster);
    ShowStaff(employElements, _roster);
    UIManager::Instance()->RefreshReddot(ReddotType::Employment);
}

bool PopupEmployment::CheckEmploymentReddot(bool isInit, const ReddotCheckDelegate::SetRemainTime& setRemainTime) const
{
    std::vector<double> remaining;
    if (employGuardElement->IsEnable()) {
        remaining.push_back(employGuardElement->CurrentRemainHireTime());
    }
    for (const Ref<UpgradeEmployElement>& row : employElements) {
        if (row->IsStaffEnable()) {
            // Owning unlimited hires makes every enabled row count as finished, whatever its own
            // timer says.
            remaining.push_back(OwnsUnlimitedHires() ? 0 : row->CurrentRemainHireTime());
        }
    }

    // Erasing the finished hires tells whether anyone is free and leaves only positive times for
    // the minimum. With 0, 40 and 25 seconds left, the 0 goes; the first check then returns true,
    // while a later one sets the timer to 25.
    const bool isAnyoneFree = std::erase_if(remaining, [](double seconds) { return seconds <= 0; }) > 0;
    if (isInit && isAnyoneFree) {
        return true;
    }
    if (setRemainTime && !remaining.empty()) {
        setRemainTime(std::ranges::min(remaining));
    }
    return false;
}

} // namespace fizz
