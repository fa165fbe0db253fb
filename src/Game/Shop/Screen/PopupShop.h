#pragma once

#include "Game/Shop/Screen/ShopItemElement.h"
#include "Game/UI/Common/PooledList.h"
#include "Game/UI/Popup/PopupBase.h"

#include <vector>

namespace fizz {

class Rect;
class ScrollView;
class SelectedButton;
class ShopMembershipCategory;
class ShopPackageCategory;
class UpgradeManagerElement;

// A section of the shop's list, with the items of one location.
struct ShopCategoryElement {
    Ref<Rect> shopElementTr; // All of it, with whatever stands above its title.
    PooledList<ShopItemElement> shopItemElements;
    std::vector<ShopTableData> shopTableData;

    void ShowItemElements();
};

// The shop: one tab with the packages, the membership and the items, and one with the manager's upgrades.
class PopupShop : public PopupBase {
public:
    static constexpr int GemLocation = 1;

    Ref<SelectedButton> shopButton;
    Ref<SelectedButton> playerUpgradeButton;
    Ref<Node> playerUpgradeReddot;
    Ref<ScrollView> shopScrollRect;
    Ref<ScrollView> playerUpgradeScrollRect;
    Ref<ShopPackageCategory> shopCategoryPackage;
    Ref<ShopMembershipCategory> shopCategoryMemberShip;
    std::vector<ShopCategoryElement> shopCategoryElements; // Locations beyond the last are not shown.
    Ref<ShopItemElement> uniqItemElements;
    std::vector<Ref<UpgradeManagerElement>> managerUpgradeElementList;

    void ShowShopPopupByLocation(int location, bool isOpenPlayerUpgrade);

    // Brings the section at that position to the top, as far as the list can scroll.
    void SetScrollPosition(int location);

private:
    void InitializePopup() override;
    void SortRowsIntoSections();
    void InitManagerUpgrades();

    void SelectTab(bool isPlayerUpgrade);
    void ShowUpgradeTab();
    void ShowShopTab(int location);
    void ShowElements();
};

} // namespace fizz
