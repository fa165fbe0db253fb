/*
 * Runs a daily shop whose stock is a map from row index to whether that row has been bought, kept
 * in the player's record. SetShopData refreshes the record, rolls a stock if there is none and
 * restarts the countdown; SetShopUI draws the elements from the map. A tap goes to
 * PurchaseItemProcess, which takes the payment or shows an advertisement, and on success to
 * OnPurchased, which grants the item, marks it in the record and redraws. Data therefore has to be
 * set before the drawing, and the mark before the redraw.
 */
#include "Game/Shop/Older/PopupDailyStore.h"

#include "Engine/Widgets/CanvasGroup.h"
#include "Game/Core/EffectManager.h"
#include "Game/Core/GameUtil.h"
#include "Game/Core/ResourcesLoader.h"
#include "Game/Costume/Elements/CostumeSlotElement.h"
#include "Game/Service/LogManager.h"
#include "Game/Shop/TEMP_AD.h"
#include "Game/Table/ShopTables.h"
#include "Game/Text/OlderShop.h"
#include "Game/UI/Common/CommonButton.h"
#include "Game/UI/Common/Countdown.h"
#include "Game/UI/Common/ItemSlot.h"
#include "Game/UI/Common/ShowEach.h"
#include "Game/UI/Hud/UIManager.h"
#include "Game/UI/Popup/PopupManager.h"
#include "Game/UserData/UserData.h"

#include <cmath>

namespace fizz {
namespace {

constexpr int DailyStoreAD = 87008;
constexpr float RenewalSeconds = 5;

UserOtherData& Record()
{
    return UserData::Instance().userOtherData;
}

// Tells costumes by the slot, not by the item id. Both ends count, so the costume slots must stay
// together in the enum.
bool IsCostume(const EventShopTableData& item)
{
    return Slot(item.Slot) >= Slot::GemUniqCustome && Slot(item.Slot) <= Slot::GemRareCustome2;
}

std::string PriceText(const EventShopTableData& item, bool isPurchased)
{
    if (isPurchased) {
        return GameUtil::GetDes(Text::DailyStoreSoldOut);
    }
    return item.PriceValue == 0 ? GameUtil::GetDes(Text::DailyStoreFree) : std::to_string(item.PriceValue);
}

} // namespace

void DailyShopItemElement::SetDailyShopItem(const EventShopTableData& item, bool isPurchased, Callback<> onBuy)
{
    SetUI(item, isPurchased);
    // A bought item ends up with no listener, so its button cannot start a second purchase; for
    // the others, clearing first keeps redraws from stacking handlers.
    buyButton->SetEnabledColor(!isPurchased);
    buyButton->RemoveAllListeners();
    if (isPurchased) {
        buyButton->SetDisableText();
    } else {
        buyButton->SetEnableText();
        buyButton->onButtonClickEvent.Connect(std::move(onBuy));
    }
}

void DailyShopItemElement::SetUI(const EventShopTableData& item, bool isPurchased)
{
    itemSlot->node().SetActive(!IsCostume(item));
    costumeSlot->node().SetActive(IsCostume(item));
    if (IsCostume(item)) {
        costumeSlot->SetCostumeTableData(item.ItemId, 1);
        costumeSlot->SetTapAction([costume = item.ItemId] {
            PopupManager::Instance()->ShowCostumeInfoPopup(GetTable<CostumeTable>().GetData(costume));
        });
    } else {
        itemSlot->SetItemData(item.ItemId, item.ItemValue);
    }
    quantityText->SetText(Format("X{0}", item.ItemValue));
    saleTag->SetActive(!item.TagString.empty());
    saleText->SetText(item.TagString);

    const auto goods = GoodsType(item.PriceItem);
    buyButton->buttonIcon->sprite =
        goods == GoodsType::Ads ? ResourcesLoader::LoadADIcon() : ResourcesLoader::LoadGoodsSprite(goods);
    buyButton->buttonIcon->node().SetActive(!isPurchased);
    buyButton->buttonText->SetText(PriceText(item, isPurchased));
}

void PopupDailyStore::ShowDailyShopPopup()
{
    ShowPopup();
    SetShopData();
    SetShopUI();
}

void PopupDailyStore::SetShopData()
{
    Record().RefreshDailyStoreStack();
    // Only an empty stock is rolled, so reopening the popup keeps the same items and their bought
    // marks.
    if (Record().dailyStoreItem.empty()) {
        Record().SaveBuyDailyItem(SortNewItem(dailyShopItemElements.size()));
    }
    // The old countdown is stopped first, or two routines would write the same label after a
    // second opening.
    _countdown.Stop();
    _countdown = StartRoutine(ICountRemainTime());
}

// Each pass over the table rolls from a smaller range, until every row with any chance at all is accepted.
IdMap<bool> PopupDailyStore::SortNewItem(size_t itemCount)
{
    IdMap<bool> items;
    for (int range = 100; items.size() < itemCount; range = std::max(range - 1, 1)) {
        const size_t before = items.size();
        for (const EventShopTableData& row : GetTable<EventShopTable>().DataList()) {
            // Slots are filled strictly in order, one row for each: with two items chosen, only
            // rows of slot 3 may roll. A SlotRate of 30 has about 30 chances in 100 at first, and
            // is sure to pass once the range is down to 30.
            if (items.size() < itemCount && row.Slot == std::ssize(items) + 1 && Rng().Range(0, range) < row.SlotRate) {
                items.emplace(row.Index, false);
            }
        }
        // At range 1 any row with a rate above zero passes, so a pass that adds nothing means the
        // next slot cannot be filled. Without this exit the loop would never end; the stock then
        // stays smaller than asked.
        if (range == 1 && items.size() == before) {
            break;
        }
    }
    return items;
}

void PopupDailyStore::SetShopUI()
{
    ShowEach(dailyShopItemElements, Record().dailyStoreItem, [this](DailyShopItemElement& element, const auto& entry) {
        const EventShopTableData& item = GetTable<EventShopTable>().GetData(entry.first);
        // The row is captured by value, so the handler keeps its own copy, while the element is
        // held by reference and must outlive the button's listener.
        element.SetDailyShopItem(item, entry.second,
                                 {this, [this, item, &element] { PurchaseItemProcess(item, element); }});
    });
}

void PopupDailyStore::PurchaseItemProcess(const EventShopTableData& item, DailyShopItemElement& element)
{
    // A button may still carry an item that has since left the stock; such a tap is dropped before
    // anything is paid.
    if (!Record().dailyStoreItem.contains(item.Index)) {
        return;
    }
    const Callback<> complete{this, [this, item, &element] { OnPurchased(item, element.node()); }};
    const auto goods = GoodsType(item.PriceItem);
    if (goods == GoodsType::Ads) {
        TEMP_AD::ShowRewardAD(DailyStoreAD, DailyStoreAD, complete);
    } else if (goods == GoodsType::Dia || goods == GoodsType::SkipAD) {
        // The price is added as a negative amount, 50 becoming -50. If AddGoods refuses, nothing
        // is granted and the popup for lacking goods opens.
        if (UserData::Instance().AddGoods(goods, -item.PriceValue)) {
            complete();
        } else {
            PopupManager::Instance()->ShowLackItemPopup(goods, item.PriceValue, {}, true);
        }
    }
}

void PopupDailyStore::OnPurchased(const EventShopTableData& item, Node& origin)
{
    SetDailyItem(item, origin);
    // The map is copied, changed and handed back whole. SetShopUI has to follow the save, as it
    // draws the bought marks from the record.
    IdMap<bool> items = Record().dailyStoreItem;
    items[item.Index] = true;
    Record().SaveBuyDailyItem(std::move(items));
    SetShopUI();
    LogManager::Log("m_dailyshop", {{"a_count", std::to_string(item.PriceValue)},
                                    {"type", std::to_string(item.PriceItem)},
                                    {"m_count", std::to_string(item.ItemValue)},
                                    {"idx", std::to_string(item.ItemId)}});
    UIManager::Instance()->RefreshReddot(ReddotType::DailyShop);
}

void PopupDailyStore::SetDailyItem(const EventShopTableData& item, Node& origin)
{
    UserData& user = UserData::Instance();
    if (IsCostume(item)) {
        // Runs later, as the costume popup's callback, so the id is copied out of the item. The
        // shop is made transparent during the flight and restored by the effect's own callback;
        // origin is held by reference and must still exist by then.
        const auto flyToHud = [this, costume = item.ItemId, &origin] {
            canvasGroup->alpha = 0;
            EffectManager::Instance()->EarnCostumeEffect(costume, origin, {this, [this] { canvasGroup->alpha = 1; }});
        };
        user.userCostumeData.AddCostume(item.ItemId, 1, true);
        // The costume is already in the player's data when this opens, so the grant does not wait
        // for the popup or the flight.
        PopupManager::Instance()->ShowGetCostumePopup({{item.ItemId, item.ItemValue}}, {this, flyToHud});
    } else if (IsDefined(Slot(item.Slot))) {
        user.AddItems(item.ItemId, item.ItemValue);
        EffectManager::Instance()->EarnGoodsEffect(item.ItemId, item.ItemValue, origin);
    }
}

Routine PopupDailyStore::ICountRemainTime()
{
    co_await CountDown(
        [] { return int64_t(std::ceil(Record().DailyStoreWaitLeft())); },
        [this](int64_t left) { resetTimeText->SetText(GameUtil::ConvertTimeToUnit(int(left), true, 2)); });
    resetTimeText->SetText("");
    co_await WaitSeconds(RenewalSeconds);
    // The flag is cleared as it is read, so the countdown that SetShopData starts here does not
    // renew the shop again while the flag stays false.
    if (std::exchange(_onceOpen, false)) {
        SetShopData();
        SetShopUI();
    }
}

} // namespace fizz
