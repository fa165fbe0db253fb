#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Shop/Offers/Sticker.h"
#include "Game/Table/ShopTables.h"

namespace fizz {

class BigInt;
class CommonButton;
class Image;

// One item of the shop: its picture, its amount and its price. It keeps the first row that it is given.
class ShopItemElement : public Component {
public:
    Ref<Image> itemImage;
    Ref<Image> itemIcon;
    Ref<Label> itemTitle;
    Ref<CommonButton> buyButton; // Its icon and text are the price.
    Sticker tag;
    Sticker discount;      // The true amount, where the title shows a smaller one.
    Ref<Image> remainIcon; // The tickets in hand, hidden with their parent for any other price.
    Ref<Label> remainText;

    // At every showing.
    void InitElement(const ShopTableData& row);
    void Refresh(); // What may have changed unannounced: the stage's revenue, and today's count after a cloud load.
    void OnClickBuy();

    const ShopTableData& Row() const { return _cachedShopData; }

private:
    void InitText();
    void SetTimeMachineRevenue();

    void InitPrice();
    void ShowPrice(int item, int amount);
    void ShowDailyCount();
    void ShowTickets(const BigInt& balance);

    bool Pay() const;
    void Give();
    void BuyFromStore();

    ShopTableData _cachedShopData;
    bool _isInit = false;
};

} // namespace fizz
