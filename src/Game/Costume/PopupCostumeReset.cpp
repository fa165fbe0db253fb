/*
 * Runs two popups that ask before something is done. The reset popup shows the costume as it is
 * and at level 1 with the returned cards, and its button leads to Confirm only if there is a price
 * and enough gems. Confirm checks again, takes the gems, adds the cards and then resets the
 * record. The warning popup passes a yes or no to the caller's callback and closes.
 */
#include "Game/Costume/PopupCostumeReset.h"

#include "Game/Core/GameConfig.h"
#include "Game/Costume/Wardrobe.h"
#include "Game/UI/Popup/PopupManager.h"
#include "Game/UserData/UserData.h"

namespace fizz {
namespace {

int CardOf(const CostumeUserData& costume)
{
    const CostumeTableData& row = Wardrobe::RowOf(costume.costumeIndex);
    return GameConfig::GetCostumeCardItemIndex(row.Grade, row.Type);
}

// All that it is worth, but for the costume itself, which stays.
int ReturnedCards(const CostumeUserData& costume)
{
    // The total counts the costume itself as one card, so a total of 8 returns 7.
    return CostumeUpgradeTable::GetTotalCardQuantity(costume.costumeIndex, costume.costumeLevel) - 1;
}

} // namespace

void PopupCostumeReset::ShowCostumeResetPopup(const CostumeUserData& costumeUserData)
{
    ShowPopup();
    const CostumeTableData& row = Wardrobe::RowOf(costumeUserData.costumeIndex);
    heading.Show(row);
    targetCostumeSlotElement->SetCostumeTableData(row.Index, costumeUserData.costumeLevel);
    resultCostumeSlotElement->SetCostumeTableData(row.Index, 1);
    resultCostumeCardSlotElement->SetCardData(CardOf(costumeUserData));
    resultCostumeCardSlotElement->SetQuantity(ReturnedCards(costumeUserData));

    const auto price = GetTable<CostumeUpgradeTable>().GetResetCost(row.Grade, costumeUserData.costumeLevel);
    costCommonButton->buttonText->SetText(price ? std::to_string(*price) : "-");
    // The listener of an earlier showing holds that showing's costume and price, and would run as
    // well if it stayed.
    costCommonButton->RemoveAllListeners();
    if (price && UserData::Instance().GetGoods(GoodsType::Dia) >= *price) {
        costCommonButton->SetEnableColor();
        costCommonButton->AddListener(this, [this, costumeUserData, price] { Confirm(costumeUserData, *price); });
    } else {
        costCommonButton->SetDisableColor();
    }
}

void PopupCostumeReset::Confirm(const CostumeUserData& costume, int price)
{
    // The costume may have changed since the popup was filled. The price and cards shown would
    // then no longer fit it, so nothing is taken or given.
    if (!Wardrobe::IsUnchanged(costume)) {
        return;
    }
    UserData& user = UserData::Instance();
    // Payment comes before the cards and the reset, so a failed one leaves both untouched.
    if (!user.AddGoods(GoodsType::Dia, -price)) {
        PopupManager::Instance()->ShowLackItemPopup(GoodsType::Dia, price, {}, true);
        return;
    }
    user.AddItems(CardOf(costume), ReturnedCards(costume));
    user.userCostumeData.CostumeReset(costume);
    OnClickClose();
}

void PopupCostumeWarning::ShowWarningPopup(int cardidx, int quentity, Callback<bool> onCombineCB)
{
    ShowPopup();
    slotUI->SetCardData(cardidx);
    slotUI->SetQuantity(quentity);
    for (const auto& [button, answer] : {std::pair{leftButton, false}, {rightButton, true}}) {
        button->RemoveAllListeners();
        button->AddListener(this, [this, onCombineCB, answer] {
            onCombineCB(answer);
            ClosePopup();
        });
    }
}

} // namespace fizz
