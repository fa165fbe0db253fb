#include "Game/Shop/Screen/PopupShopItemInfo.h"

#include "Engine/Widgets/Image.h"
#include "Engine/Widgets/Label.h"
#include "Game/Core/GameUtil.h"
#include "Game/Core/ResourcesLoader.h"
#include "Game/Table/Enums.h"
#include "Game/Table/GachaTables.h"

namespace fizz {
namespace {

// The boxes stand in the order of their tickets. Any other item has none.
int BoxOfTicket(int itemId)
{
    const bool isTicket = itemId >= int(GoodsType::CommonTicket) && itemId <= int(GoodsType::EpicTicket);
    return isTicket ? int(RecordGradeType::common) + itemId - int(GoodsType::CommonTicket) : 0;
}

} // namespace

void PopupShopItemInfo::ShowTicketInfo(int itemId)
{
    ShowPopup();
    const GachaTableData& box = GetTable<GachaTable>().GetData(BoxOfTicket(itemId));
    itemName->SetText(GameUtil::GetDes(box.Name));
    itemDescription->SetText(GameUtil::GetDes(box.Des));
    itemIcon->sprite = ResourcesLoader::LoadItemSprite(itemId);
}

} // namespace fizz
