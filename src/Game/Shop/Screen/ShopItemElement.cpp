/*
 * Shows one row of the shop table and carries out its purchase. The first InitElement stores the
 * row, sets the picture and the price and registers for the changes that concern them; later calls
 * end in Refresh. A click must pass the shop's condition and limit, then goes one of three ways:
 * store purchases to BuyFromStore, draw boxes to a selection popup, and the rest through Pay and
 * Give.
 */
#include "Game/Shop/Screen/ShopItemElement.h"

#include "Engine/Base/Format.h"
#include "Engine/Widgets/Image.h"
#include "Game/Core/EffectManager.h"
#include "Game/Core/GameConfig.h"
#include "Game/Core/GameUtil.h"
#include "Game/Core/ResourcesLoader.h"
#include "Game/InGame/StageObject.h"
#include "Game/Service/FirebaseManager.h"
#include "Game/Service/LogManager.h"
#include "Game/Shop/Offers/StoreFront.h"
#include "Game/Table/GachaTables.h"
#include "Game/Text/Shop.h"
#include "Game/UI/Common/CommonButton.h"
#include "Game/UI/Hud/UIManager.h"
#include "Game/UI/Popup/PopupManager.h"
#include "Game/UserData/UserData.h"

#include <utility>

namespace fizz {
namespace {

bool IsDrawBox(int item)
{
    return GetTable<GachaTable>().isGacha(item);
}

std::string Grouped(int amount)
{
    return Format("{0:N0}", amount);
}

} // namespace

void ShopItemElement::InitElement(const ShopTableData& row)
{
    // exchange returns the old flag, so just the first call gets past this line. The listeners are
    // thus registered a single time, and a different row passed later is ignored.
    if (std::exchange(_isInit, true)) {
        return Refresh();
    }
    // Stored before anything is registered, because InitText, ShowDailyCount and ShowTickets are
    // given no row and read this copy.
    _cachedShopData = row;
    node().name = fmt::format("Item{}", row.Index);
    buyButton->AddListener(this, &ShopItemElement::OnClickBuy);
    itemImage->sprite = row.Icon.empty() ? ResourcesLoader::LoadItemSprite(row.ItemId)
                                         : ResourcesLoader::LoadAtlasSprite(ResourcesLoader::Atlas_UI_Shop, row.Icon);
    UserData::Instance().userSettingData.AddChangeLanguageEvent(this, &ShopItemElement::InitText, true);
    InitPrice();
}

void ShopItemElement::Refresh()
{
    SetTimeMachineRevenue();
    if (_cachedShopData.PriceType == ShopPriceType::AD || _cachedShopData.PriceType == ShopPriceType::Free) {
        ShowDailyCount();
    }
}

// A positive UIItemValue takes precedence over the item's kind: with ItemValue 1200 and
// UIItemValue 1000 the title shows 1000 and the discount sticker 1200. Without one, a draw box
// shows its name and no icon, and the time-revenue item shows the revenue that the stage computes.
void ShopItemElement::InitText()
{
    const ShopTableData& row = _cachedShopData;
    const bool hasBonus = row.UIItemValue > 0;
    tag.Show(row.TagString);
    discount.Show(hasBonus ? Grouped(row.ItemValue) : "");
    if (!hasBonus && IsDrawBox(row.ItemId)) {
        itemTitle->SetText(GameUtil::GetDes(GetTable<GachaTable>().GetData(row.ItemId).Name));
        itemIcon->node().SetActive(false);
    } else if (!hasBonus && row.ItemId == GameConfig::TimeRevenueIndex) {
        SetTimeMachineRevenue();
    } else {
        itemTitle->SetText(Grouped(hasBonus ? row.UIItemValue : row.ItemValue));
        itemIcon->sprite = ResourcesLoader::LoadItemSprite(row.ItemId);
    }
}

void ShopItemElement::SetTimeMachineRevenue()
{
    const ShopTableData& row = _cachedShopData;
    const Ref<StageObject> stage = StageObject::Current();
    // The test on UIItemValue repeats the choice made in InitText; without it, Refresh would
    // overwrite a title that shows that value. With no current stage the title stays as it is.
    if (stage && row.ItemId == GameConfig::TimeRevenueIndex && row.UIItemValue <= 0) {
        itemTitle->SetText(GameUtil::ConvertNumberToShort(stage->GetTimeRevenue(row.ItemValue)));
    }
}

void ShopItemElement::InitPrice()
{
    using enum ShopPriceType;
    const ShopTableData& row = _cachedShopData;
    UserData& user = UserData::Instance();
    buyButton->buttonIcon->node().SetActive(row.PriceType != IAP && row.PriceType != Free);
    switch (row.PriceType) {
    case IAP:
        buyButton->buttonText->SetText(StoreFront::PriceLabel(row.PurchaseKey));
        break;
    case AD:
        buyButton->ChangeColor(CommonButtonColor::ORANGE);
        buyButton->buttonIcon->sprite = ResourcesLoader::LoadADIcon();
        // An advertisement row differs from a free one by its colour and icon only; both show the
        // day's count.
        [[fallthrough]];
    case Free:
        user.userShopData.AddPurchaseCallBack(row.Index, this, &ShopItemElement::ShowDailyCount, true);
        break;
    case Goods:
        buyButton->ChangeColor(CommonButtonColor::YELLOW);
        ShowPrice(row.PriceItem, row.PriceValue);
        break;
    case Ticket:
    case Ticket2:
        if (IsDrawBox(row.ItemId)) {
            buyButton->ChangeColor(CommonButtonColor::YELLOW);
            // Ticket follows the balance of its own PriceItem, Ticket2 that of EpicTicket.
            const int ticket = row.PriceType == Ticket ? row.PriceItem : int(GoodsType::EpicTicket);
            user.AddGoodsChangeCallback(ticket, this, &ShopItemElement::ShowTickets, true);
        }
        break;
    case None:
        break;
    }
}

void ShopItemElement::ShowPrice(int item, int amount)
{
    buyButton->buttonIcon->sprite = ResourcesLoader::LoadItemSprite(item);
    buyButton->buttonText->SetText(std::to_string(amount));
}

// With a LimitedCount of 3 and one purchase today the button reads 2/3.
void ShopItemElement::ShowDailyCount()
{
    const ShopTableData& row = _cachedShopData;
    const int left = row.LimitedCount - UserData::Instance().userShopData.GetDailyPurchasd(row.Index);
    buyButton->buttonText->SetText(fmt::format("{}/{}", left, row.LimitedCount));
}

void ShopItemElement::ShowTickets(const BigInt& balance)
{
    const ShopTableData& row = _cachedShopData;
    remainIcon->node().Parent()->SetActive(true);
    remainIcon->sprite = ResourcesLoader::LoadItemSprite(row.PriceItem);
    remainText->SetText(balance.ToString());
    // A Ticket row falls back to the box's price in Dia when the balance is zero; a Ticket2 row
    // keeps its ticket price even then.
    if (balance > 0 || row.PriceType == ShopPriceType::Ticket2) {
        ShowPrice(row.PriceItem, row.PriceValue);
    } else {
        ShowPrice(int(GoodsType::Dia), GetTable<GachaTable>().GetData(row.ItemId).Price);
    }
}

void ShopItemElement::OnClickBuy()
{
    const ShopTableData& row = _cachedShopData;
    const UserShopData& shop = UserData::Instance().userShopData;
    if (!shop.CheckShopConditon(row) || !shop.CheckShopLimit(row)) {
        return;
    }
    // The order of the tests matters: a draw box with the price type IAP goes to the store, and
    // any other draw box leaves for the popup before Pay, which would refuse its tickets.
    if (row.PriceType == ShopPriceType::IAP) {
        BuyFromStore();
    } else if (IsDrawBox(row.ItemId)) {
        PopupManager::Instance()->ShowGachaSelectPopup(row);
    } else if (Pay()) {
        Give();
        UserData::Instance().userShopData.AddPurchaseHistory(row, 1);
        FirebaseManager::LogEvent(ToString(RecordIAPType::iap_dia), {{"count", "free"}});
    }
}

// Only a draw box asks for its advertisement; any other AD row is as good as free.
bool ShopItemElement::Pay() const
{
    const ShopTableData& row = _cachedShopData;
    // Nothing is taken here: AD and Free count as paid, while ticket rows and None are refused, so
    // OnClickBuy then gives and records nothing.
    if (row.PriceType != ShopPriceType::Goods) {
        return row.PriceType == ShopPriceType::AD || row.PriceType == ShopPriceType::Free;
    }
    const GoodsType goods = GameConfig::GetGoodsType(row.PriceItem);
    // The negative amount makes one call both test and take the price. When it fails, a lack of
    // Dia opens a popup, while other goods just end the purchase.
    if (!UserData::Instance().AddGoods(goods, -row.PriceValue)) {
        if (goods == GoodsType::Dia) {
            PopupManager::Instance()->ShowLackItemPopup(goods, row.PriceValue, {}, true);
        }
        return false;
    }
    if (row.ItemId == GameConfig::TimeRevenueIndex) {
        LogManager::Log("m_spend_gem", {{"type", std::string(ToString(SpendGemType::time_warp))},
                                        {"m_count", std::to_string(row.PriceValue)},
                                        {"b_level", ""},
                                        {"a_level", ""}});
    }
    return true;
}

// Shared by BuyFromStore and OnClickBuy, so both hand over the full ItemValue, not the UIItemValue
// that the title may show.
void ShopItemElement::Give()
{
    const ShopTableData& row = _cachedShopData;
    UserData::Instance().AddItems(row.ItemId, row.ItemValue);
    EffectManager::Instance()->EarnGoodsEffect(row.ItemId, row.ItemValue, buyButton->node());
}

void ShopItemElement::BuyFromStore()
{
    const ShopTableData& row = _cachedShopData;
    UserData::Instance().userShopData.AddPurchaseHistory(row, 1);
    Give();
    if (row.ItemId == int(GoodsType::Dia)) {
        FirebaseManager::LogEvent(ToString(RecordIAPType::iap_dia), {{"count", std::to_string(row.ItemValue)}});
        StoreFront::LogPurchase(row.PurchaseKey, fmt::format("{}_{}", RecordIAPType::iap_dia, row.ItemValue));
    }
    UIManager::Instance()->ShowToastMessage(GameUtil::GetDes(Text::ShopPurchased),
                                            fmt::format("{} x{}", GameUtil::GetDes(row.ItemId), row.ItemValue));
    StoreFront::CompletePurchase();
}

} // namespace fizz
