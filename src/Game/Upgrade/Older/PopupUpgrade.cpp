/*
 * Puts a page of prices and a page of hires beside the shared upgrade pages, filled from the
 * roster's products, workers and super staff. ShowPage handles these two itself and leaves the
 * others to the base, while the roster's signals redraw the rows as products or super staff are
 * added.
 */
#include "Game/Upgrade/Older/PopupUpgrade.h"

#include "Game/Text/OlderUpgrades.h"
#include "Game/UI/Common/ShowEach.h"
#include "Game/UI/Hud/UIManager.h"
#include "Game/UI/Tutorial/TutorialManager.h"

namespace fizz {

void PopupUpgrade::InitializePopup()
{
    UpgradePages::InitializePopup();
    UIManager::Instance()->SetReddotObject(ReddotType::UpgradeProduct, 0, priceReddot);
}

void PopupUpgrade::InitLists()
{
    _roster.InitProductsData();
    _roster.InitStaffData();
    _roster.InitSuperStaffData();
    _roster.onAddProduct.ConnectOnce(this, &PopupUpgrade::OnAddProduct);
    _roster.onAddSuperStaff.ConnectOnce(this, &PopupUpgrade::SetStaffData);
    SetProductData();
}

void PopupUpgrade::ShowPage(UpgradePage page)
{
    if (page != UpgradePage::Price && page != UpgradePage::Staff) {
        return UpgradePages::ShowPage(page);
    }
    // A block on closing keeps these two pages shut as well. The base's pages open regardless and
    // lift the block.
    if (!blockClose) {
        stackUnlockEffect->SetActive(false);
        page == UpgradePage::Price ? ShowPriceScroll() : ShowEmployScroll();
    }
}

void PopupUpgrade::ShowPriceScroll()
{
    SelectPage(UpgradePage::Price, Text::PriceUpgradesTitle, Text::PriceUpgradesNote);
    SetProductData();
    // The tutorial points at the first row, so the rows must be filled before this, and without
    // products it is not shown.
    if (priceElements.size() > 0) {
        TutorialManager::Get().ShowTutorial_UI(TutorialStep::Upgrade_Price, priceElements[0].GetUpgradeButtonTr(), true,
                                               TutorialArrow::Dir::LongTouch, *this);
    }
    UIManager::Instance()->ForceOnOffReddot(false, ReddotType::UpgradeProduct);
}

void PopupUpgrade::ShowEmployScroll()
{
    SelectPage(UpgradePage::Staff, Text::EmployTitle, Text::EmployNote);
    SetStaffData();
}

void PopupUpgrade::SetProductData()
{
    upgradeEmptyText->SetActive(_roster.products.empty());
    priceElements.Resize(_roster.products.size());
    ShowEach(priceElements, _roster.products, &UpgradePriceElement::SetProductData);
}

// The base connects onEnableStaff to this virtual method, so a newly filled role redraws the hire
// rows too.
void PopupUpgrade::SetStaffData()
{
    ShowStaff(employElements, _roster);
    UpgradePages::SetStaffData();
}

void PopupUpgrade::OnAddProduct()
{
    SetProductData();
    SetStaffData();
    UIManager::Instance()->RefreshReddot(ReddotType::UpgradeProduct);
}

} // namespace fizz
