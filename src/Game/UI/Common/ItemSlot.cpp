/*
 * Turns a reward into an icon and a short text, both written by Show. The overloads that take a
 * number first format it as a quantity or a time, and end in the same place as those that take
 * text. A package row is sent to one of them by its icon and type.
 */
#include "Game/UI/Common/ItemSlot.h"

#include "Game/Core/GameConfig.h"
#include "Game/Core/GameUtil.h"
#include "Game/Core/ResourcesLoader.h"
#include "Game/Table/AllTables.h"

namespace fizz {
namespace {

std::string QuantityText(int quantity)
{
    // 0 and less are blank as well as 1; 2 gives "x" and the shortened number.
    return quantity > 1 ? "x" + GameUtil::ConvertNumberToShort(quantity) : "";
}

std::string TimeText(int seconds)
{
    return seconds > 0 ? GameUtil::ConvertTimeToUnit(seconds, true, 1) : "";
}

} // namespace

void ItemSlot::SetItemData(int itemIndex, int itemValue)
{
    // The same number is seconds for one item and a count for the others: 1 is blank as a count,
    // but is written out as a time.
    SetItemData(itemIndex, itemIndex == GameConfig::TimeRevenueIndex ? TimeText(itemValue) : QuantityText(itemValue));
}

void ItemSlot::SetItemData(Sprite itemSprite, int itemValue)
{
    Show(itemSprite, QuantityText(itemValue));
}

void ItemSlot::SetItemData(int itemIndex, std::string_view itemValue)
{
    Show(ResourcesLoader::LoadItemSprite(itemIndex), itemValue);
}

void ItemSlot::SetBuffData(int buffIndex, int buffTime)
{
    SetBuffData(buffIndex, TimeText(buffTime));
}

void ItemSlot::SetBuffData(int buffIndex, std::string_view buffTime)
{
    const BuffTableData& buff = GetTable<BuffTable>().GetData(buffIndex);
    Show(Sprite::Named(buff.Icon), buff.Index != 0 ? buffTime : "");
}

void ItemSlot::SetOfflineRewardData(int itemIndex, int offlineTime)
{
    SetItemData(itemIndex, TimeText(offlineTime));
}

void ItemSlot::SetPackageTableData(const PackageTableData& row)
{
    // The package's own icon goes before the type, with ItemValue as a quantity: a buff row with
    // such an icon, ItemValue 1 and ItemTime 600 shows the icon and no time. Without an icon, a
    // type other than these three writes nothing, and the slot keeps what it showed.
    if (!row.PackageIcon.empty()) {
        SetItemData(Sprite::Named(row.PackageIcon), row.ItemValue);
    } else if (row.ItemType == PackageItemType::Item) {
        SetItemData(row.ItemId, row.ItemValue);
    } else if (row.ItemType == PackageItemType::Buff) {
        SetBuffData(row.ItemId, row.ItemTime);
    } else if (row.ItemType == PackageItemType::OfflineReward) {
        SetOfflineRewardData(row.ItemId, row.ItemTime);
    }
}

void ItemSlot::Show(Sprite icon, std::string_view text)
{
    itemIcon->sprite = icon;
    itemQuantityText->SetText(text);
}

} // namespace fizz
