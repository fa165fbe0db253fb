#pragma once

#include "Engine/Base/Callback.h"
#include "Game/Shop/Offers/Sticker.h"
#include "Game/Table/ShopTables.h"
#include "Game/UI/Common/PooledList.h"
#include "Game/UI/Popup/PopupBase.h"

#include <vector>

namespace fizz {

class CommonButton;
class CostumeBuffElement;
class ShopPackageItemElement;

// One package of a timed group, with a button of its own.
class ShopPackageSelectElement : public Component {
public:
    std::vector<Ref<ShopPackageItemElement>> itemSlotElements;
    Sticker sticker;
    Ref<CommonButton> purchaseButton;
    Ref<Node> checkImage; // Once it can be taken no more.

    // The action runs for a tap while the package can be taken; the popup decides whether to grant it.
    void SetData(const GroupElementTableData& groupElementData, Callback<ShopPackageSelectElement&> purchaseAction);
    void Grant();

private:
    void SetPurchaseButton();

    GroupElementTableData _cachedGroupElementData;
    Callback<ShopPackageSelectElement&> _purchaseAction;
};

// A group of packages that is on offer for a time. Closed by hand, the offer runs on, and the HUD reopens it.
class PopupTimingPackage : public PopupBase {
public:
    Ref<Label> remainTimeText;
    std::vector<Ref<ShopPackageSelectElement>> groupElements; // Packages beyond the last are not shown.

    // What the costumes of a package bring. It is hidden when no package has one.
    Ref<Node> buffSummary;
    Ref<Label> mainBuffName;
    Ref<Label> mainBuffText;
    PooledList<CostumeBuffElement> buffElements;

    // A negative time is the group's whole duration.
    void ShowPackagePopup(const GroupTableData& groupData, int remainTime);

private:
    void SetBuffElementsUI(int itemid);
    void OnClickPurchase(ShopPackageSelectElement& element);
    bool IsRunning() const;
    bool IsSoldOut() const;
    Routine timeProcess(int remainTime);

    GroupTableData _group;
};

} // namespace fizz
