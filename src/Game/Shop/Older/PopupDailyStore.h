#pragma once

#include "Game/UI/Popup/PopupBase.h"
#include "Game/UserData/RecordTypes.h"

namespace fizz {

class CanvasGroup;
class CommonButton;
class CostumeSlotElement;
class Image;
class ItemSlot;
struct EventShopTableData;

// One item of the daily store.
class DailyShopItemElement final : public Component {
public:
    Ref<ItemSlot> itemSlot;
    Ref<CostumeSlotElement> costumeSlot; // In its place for a costume.
    Ref<Label> quantityText;
    Ref<Node> saleTag;
    Ref<Label> saleText;
    Ref<CommonButton> buyButton; // Shows the price.

    void SetDailyShopItem(const EventShopTableData& item, bool isPurchased, Callback<> onBuy);

private:
    void SetUI(const EventShopTableData& item, bool isPurchased);
};

// A few items that are drawn anew each day, and can each be bought once. Nothing opens it at present.
class PopupDailyStore final : public PopupBase {
public:
    std::vector<Ref<DailyShopItemElement>> dailyShopItemElements; // One for each Slot, in its order.
    Ref<Label> resetTimeText;
    Ref<CanvasGroup> canvasGroup; // Hides the store while a costume flies to the HUD.

    void ShowDailyShopPopup();

    // Draws a row for each position in turn, as far as the table has any. None of them is bought.
    static IdMap<bool> SortNewItem(size_t itemCount);

private:
    void SetShopData();
    void SetShopUI();
    void PurchaseItemProcess(const EventShopTableData& item, DailyShopItemElement& element);
    void OnPurchased(const EventShopTableData& item, Node& origin);
    void SetDailyItem(const EventShopTableData& item, Node& origin);
    Routine ICountRemainTime(); // Counts down by the clock, so that an absence while it is open holds nothing back.

    RoutineHandle _countdown;
    bool _onceOpen = true; // The store renews itself while it is open only once.
};

} // namespace fizz
