/*
 * Shows the rows of a package in a fixed set of slots. Fill hands each row to a slot, which keeps
 * it, draws it and names it. The kept row then serves the later events, a change of language and a
 * tap, so it has to be stored before either handler reads it.
 */
#include "Game/Shop/Offers/ShopPackageItemElement.h"

#include "Engine/Base/Parse.h"
#include "Engine/Scene/Node.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Label.h"
#include "Game/Core/GameUtil.h"
#include "Game/Table/CostumeTables.h"
#include "Game/UI/Common/ItemSlot.h"
#include "Game/UI/Popup/PopupManager.h"
#include "Game/UserData/UserData.h"

#include <utility>

namespace fizz {

void ShopPackageItemElement::Fill(const std::vector<Ref<ShopPackageItemElement>>& slots,
                                  std::span<const PackageTableData> rows)
{
    for (size_t i = 0; i < slots.size(); ++i) {
        slots[i]->node().SetActive(i < rows.size());
        if (i < rows.size()) {
            slots[i]->SetPackageTableData(rows[i]);
        }
    }
}

void ShopPackageItemElement::SetPackageTableData(const PackageTableData& packageTableData)
{
    // Slots are filled again and again, but the handlers are connected only the first time;
    // otherwise one tap would open its popup several times.
    if (!std::exchange(_isInit, true)) {
        UserData::Instance().userSettingData.AddChangeLanguageEvent(this, &ShopPackageItemElement::OnChangeLanguage);
        if (itemButton) {
            itemButton->onClick.Connect(this, &ShopPackageItemElement::ShowInfo);
        }
    }
    _packageTableData = packageTableData;
    itemSlots->SetPackageTableData(packageTableData);
    OnChangeLanguage();
}

void ShopPackageItemElement::OnChangeLanguage()
{
    if (itemName) {
        // A text that parses as a number is the name's id; otherwise the item's own id is used.
        // "500" on item 12 gives text 500, an empty text gives 12.
        itemName->SetText(GameUtil::GetDes(ParseInt(_packageTableData.PackageText).value_or(_packageTableData.ItemId)));
    }
}

void ShopPackageItemElement::ShowInfo()
{
    const int item = _packageTableData.ItemId;
    if (_packageTableData.ItemType != PackageItemType::Item || !_packageTableData.PackageIcon.empty()) {
        return;
    }
    if (GetTable<CostumeTable>().IsCostume(item)) {
        PopupManager::Instance()->ShowCostumeInfoPopup(GetTable<CostumeTable>().GetData(item));
    } else if (item >= int(GoodsType::CommonTicket) && item <= int(GoodsType::EpicTicket)) {
        PopupManager::Instance()->ShowTicketInfoPopup(item);
    }
}

} // namespace fizz
