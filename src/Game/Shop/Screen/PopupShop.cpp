/*
 * Fills and shows the shop popup and switches between its two tabs. Setup sorts the enabled rows
 * of the shop table into the sections and builds the upgrade rows; opening a tab then only brings
 * its elements up to date. ShowShopPopupByLocation shows the popup first and then picks the tab,
 * and the shop tab scrolls to the wanted section.
 */
#include "Game/Shop/Screen/PopupShop.h"

#include "Engine/Widgets/ScrollView.h"
#include "Game/Shop/Screen/ShopMembershipCategory.h"
#include "Game/Shop/Screen/ShopPackageCategory.h"
#include "Game/UI/Common/SelectedButton.h"
#include "Game/UI/Hud/UIManager.h"
#include "Game/Upgrade/Management/UpgradeManagerElement.h"
#include "Game/UserData/UserData.h"

#include <map>

namespace fizz {

// Elements are matched to rows by index. An element that already holds a row only refreshes
// itself, so this can run at every opening of the tab.
void ShopCategoryElement::ShowItemElements()
{
    shopItemElements.Resize(shopTableData.size());
    for (size_t i = 0; i < shopTableData.size(); ++i) {
        shopItemElements[i].InitElement(shopTableData[i]);
    }
}

void PopupShop::InitializePopup()
{
    PopupBase::InitializePopup();
    refreshReddotType = ReddotType::Shop;
    SortRowsIntoSections();
    InitManagerUpgrades();

    shopButton->button->onClick.Connect(this, [this] { ShowShopTab(0); });
    playerUpgradeButton->button->onClick.Connect(this, [this] { ShowUpgradeTab(); });
}

// The map orders the locations, and the sections are filled in that order without gaps: rows at
// locations 2, 5 and 9 go to sections 0, 1 and 2. What SetScrollPosition calls a location is
// therefore such a position, not the table's number.
void PopupShop::SortRowsIntoSections()
{
    std::map<int, std::vector<ShopTableData>> rowsByLocation;
    for (const ShopTableData& row : GetTable<ShopTable>().DataList()) {
        if (row.ShopCategory == ShopCategoryType::Item && row.IsEnabled != 0) {
            rowsByLocation[row.Location].push_back(row);
        } else if (row.ShopCategory == ShopCategoryType::UniqItem) {
            uniqItemElements->node().SetActive(row.IsEnabled == 1);
            uniqItemElements->InitElement(row);
        }
    }
    for (size_t position = 0; auto& [location, rows] : rowsByLocation) {
        if (position < shopCategoryElements.size()) {
            shopCategoryElements[position++].shopTableData = std::move(rows);
        }
    }
}

void PopupShop::InitManagerUpgrades()
{
    UIManager::Instance()->InitGroupReddot(ReddotType::ManagerUpgradeGroup, 0, playerUpgradeReddot);
    managerUpgradeElementList = UpgradeManagerElement::MakeAll(playerUpgradeScrollRect->content->node());
    // The callback captures only the popup, so it goes through the rows that the list holds when
    // Dia changes.
    const auto refreshDots = [this] {
        for (const Ref<UpgradeManagerElement>& row : managerUpgradeElementList) {
            UIManager::Instance()->RefreshReddot(ReddotType::ManagerUpgrade, row->BuffIndex());
        }
    };
    UserData::Instance().AddGoodsChangeCallback(GoodsType::Dia, this, refreshDots, true);
}

void PopupShop::ShowShopPopupByLocation(int location, bool isOpenPlayerUpgrade)
{
    ShowPopup();
    if (isOpenPlayerUpgrade) {
        ShowUpgradeTab();
    } else {
        ShowShopTab(location);
    }
}

void PopupShop::SelectTab(bool isPlayerUpgrade)
{
    shopButton->SetSelected(!isPlayerUpgrade);
    playerUpgradeButton->SetSelected(isPlayerUpgrade);
    shopScrollRect->node().SetActive(!isPlayerUpgrade);
    playerUpgradeScrollRect->node().SetActive(isPlayerUpgrade);
}

void PopupShop::ShowUpgradeTab()
{
    SelectTab(true);
    for (const Ref<UpgradeManagerElement>& row : managerUpgradeElementList) {
        row->SetUpgradeManagerElement();
    }
}

void PopupShop::ShowShopTab(int location)
{
    SelectTab(false);
    ShowElements();
    // A location without a section leaves the list at this start, since SetScrollPosition then
    // returns early.
    shopScrollRect->ScrollToStart();
    SetScrollPosition(location);
}

void PopupShop::ShowElements()
{
    shopCategoryPackage->ShowPackages(ShopPackageCategory::ShopType::Shop);
    shopCategoryMemberShip->ShowMemberShip();
    for (ShopCategoryElement& section : shopCategoryElements) {
        section.ShowItemElements();
    }
    uniqItemElements->Refresh();
}

void PopupShop::SetScrollPosition(int location)
{
    if (location < 0 || location >= std::ssize(shopCategoryElements)) {
        return;
    }
    // The elements may just have been filled or switched on, so the heights are read after a fresh
    // layout. With sections 400 and 300 high, location 2 gives 700; if the list can scroll only
    // 500, the offset is 500.
    panel->Get<Rect>()->LayOutNow();
    float above = 0;
    for (const ShopCategoryElement& section : std::span(shopCategoryElements).first(size_t(location))) {
        above += section.shopElementTr->Size().y;
    }
    shopScrollRect->StopMovement();
    shopScrollRect->SetOffset({0, std::min(above, shopScrollRect->Range().y)});
}

} // namespace fizz
