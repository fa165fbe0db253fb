#pragma once

#include "Game/Table/Enums.h"
#include "Game/Table/GachaTables.h"
#include "Game/Table/ShopTables.h"
#include "Game/UI/Common/CommonButton.h"
#include "Game/UI/Popup/PopupBase.h"

namespace fizz {

// The offer of a draw box: its rates, and one or ten draws for tickets, gems or an advertisement.
class PopupGachaSelect : public PopupBase {
public:
    Ref<Label> gachaTitle;
    Ref<Image> packImage;
    std::array<Ref<Label>, 3> ratioTexts; // Common, Rare and Epic; each one's parent is its line.
    Ref<Node> adTimeObject;
    Ref<Label> adTimeText;
    Ref<CommonButton> buyButton;
    Ref<CommonButton> buy10Button;

    using PopupBase::ShowPopup;
    void ShowPopup(const ShopTableData& data);

private:
    const GachaTableData& Box() const;
    bool MayBuy() const;

    void SetCost();
    void SetPaidButton(CommonButton& button, int count);
    void RunGacha(GoodsType goodsType, int price, int count, int ticketsPerDraw);

    void SetADCost();
    void ShowDrawsLeft();
    void SetADButtonEnable(bool isEnable);
    void RunADGacha();
    int64_t RemainADSeconds() const; // Whole seconds until the next free draw; 0 or less once it can be had.
    Routine TimeProcess();

    ShopTableData _cachedShopData;
    RoutineHandle _currentTimeProcess;
};

// Takes the price of a draw. When gems are short it says so, and that notice leads from `screen` to the shop's gems.
bool PayForDraw(GoodsType goodsType, int amount, PopupBase& screen);

} // namespace fizz
