/*
 * Fills the popup's slots with what was received and shows as many as are needed. Each of the show
 * methods opens the popup and sets the visible counts through ShowSlots, which reuses the slots of
 * earlier showings. Confirm runs the callback left by a costume showing and then closes.
 */
#include "Game/Shop/Rewards/PopupGetItem.h"

#include "Game/Core/PrefabKeys.h"
#include "Game/Core/PrefabManager.h"
#include "Game/Costume/Elements/CostumeSlotElement.h"
#include "Game/Table/CostumeTables.h"
#include "Game/Table/ShopTables.h"
#include "Game/Table/Tables.h"
#include "Game/UI/Common/CommonButton.h"
#include "Game/UI/Common/ItemSlot.h"
#include "Game/UserData/UserData.h"

namespace fizz {
namespace {

// The shop row whose picture is the template itself, and how many of the slots that takes.
constexpr int PresetShopRow = 10000;
constexpr size_t PresetSlots = 10;

// Ids from 6000 to 6999, both included, are buffs, whose second number goes to the slot as buff
// data and not as an item count.
bool IsBuff(int id)
{
    return id >= 6000 && id <= 6999;
}

void EquipIfCostume(const PackageTableData& row)
{
    if (row.ItemType != PackageItemType::Item || !GetTable<CostumeTable>().IsCostume(row.ItemId)) {
        return;
    }
    UserCostumeData& costumes = UserData::Instance().userCostumeData;
    // A result of zero or less means there is no such costume to put on.
    if (const int idNumber = costumes.FindCostume(row.ItemId); idNumber > 0) {
        costumes.EquipCostume(idNumber);
    }
}

} // namespace

void PopupGetItem::InitializePopup()
{
    PopupBase::InitializePopup();
    _costumeSlots = {KEY_UI_Slot_Costume, *itemSlotContent};
    getButton->AddListener(this, &PopupGetItem::Confirm);
}

void PopupGetItem::ShowGetItemPopup(Rewards items)
{
    ShowPopup();
    // The slots are made before the loop, which indexes them without a check of its own.
    ShowSlots(items.size(), 0);
    for (size_t i = 0; const auto& [id, count] : items) {
        ItemSlot& slot = *itemSlotElements[i++];
        if (IsBuff(id)) {
            slot.SetBuffData(id, count);
        } else {
            slot.SetItemData(id, count);
        }
    }
}

void PopupGetItem::ShowGetCostumePopup(Rewards costumes, Callback<> confirmcb)
{
    ShowPopup();
    if (!_confirmCB) {
        _confirmCB = std::move(confirmcb);
    }
    ShowSlots(0, costumes.size());
    for (size_t i = 0; const auto& [id, level] : costumes) {
        _costumeSlots[i++].SetCostumeTableData(id, level);
    }
}

void PopupGetItem::ShowPackageItem(const ShopTableData& shopRow)
{
    ShowPopup();
    if (shopRow.Index == PresetShopRow) {
        // The slots keep the content they have. With only 6 slots, 6 are shown and none is added.
        return ShowSlots(std::min(PresetSlots, itemSlotElements.size()), 0);
    }
    size_t shown = 0;
    for (const PackageTableData& row : GetTable<PackageTable>().GetPackageTableDatas(shopRow.ItemId)) {
        // A row with no Display, or one for which no slot is left, is not shown, but its costume
        // is still put on below.
        if (row.Display > 0 && shown < itemSlotElements.size()) {
            itemSlotElements[shown++]->SetPackageTableData(row);
        }
        EquipIfCostume(row);
    }
    // The count is known only after the loop. It is at most the number of slots, so none is added
    // here.
    ShowSlots(shown, 0);
}

void PopupGetItem::ShowSlots(size_t itemCount, size_t costumeCount)
{
    // Both kinds are set on each call, so costumes of an earlier showing give way to items, and
    // the reverse.
    _costumeSlots.Resize(costumeCount);
    while (itemSlotElements.size() < itemCount) {
        itemSlotElements.emplace_back(
            PrefabManager::Instance()->GetPrefab<ItemSlot>(KEY_UI_Slot_Item, *itemSlotContent));
    }
    for (size_t i = 0; i < itemSlotElements.size(); ++i) {
        itemSlotElements[i]->node().SetActive(i < itemCount);
    }
}

void PopupGetItem::Confirm()
{
    // The member is emptied before the call, so the callback runs once and may itself leave a new
    // one.
    std::exchange(_confirmCB, {})();
    OnClickClose();
}

} // namespace fizz
