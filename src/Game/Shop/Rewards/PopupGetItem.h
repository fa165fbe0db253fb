#pragma once

#include "Game/UI/Common/PooledList.h"
#include "Game/UI/Popup/PopupBase.h"

#include <span>
#include <utility>
#include <vector>

namespace fizz {

class CommonButton;
class CostumeSlotElement;
class ItemSlot;
struct ShopTableData;

// Shows what the player has just received: items and buffs, costumes, or what a package held. It grants nothing.
class PopupGetItem : public PopupBase {
public:
    using Rewards = std::span<const std::pair<int, int>>; // Ids, each with its count, its seconds or its level.

    Ref<Node> itemSlotContent;
    std::vector<Ref<ItemSlot>> itemSlotElements; // The template's own; the pool supplies more.
    Ref<CommonButton> getButton;

    void ShowGetItemPopup(Rewards items);
    // A callback that is still pending stays, and the new one is dropped.
    void ShowGetCostumePopup(Rewards costumes, Callback<> confirmcb);
    // It fills only the slots that the template has, and puts on the costumes of the package.
    void ShowPackageItem(const ShopTableData& shopRow);

    void Confirm();

private:
    void InitializePopup() override;
    void ShowSlots(size_t itemCount, size_t costumeCount);

    PooledList<CostumeSlotElement> _costumeSlots;
    Callback<> _confirmCB;
};

} // namespace fizz
