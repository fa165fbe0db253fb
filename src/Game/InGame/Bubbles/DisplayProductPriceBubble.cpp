/*
 * Shows the sale price of a product at an anchor and rewrites it when something it depends on
 * changes. Init connects SetPrice to the buffs, the product's price and the current stage; Reset
 * takes the same connections away, and Kill runs it before the base class takes over.
 */
#include "Game/InGame/Bubbles/DisplayProductPriceBubble.h"

#include "Engine/Widgets/Label.h"
#include "Game/Core/GameUtil.h"
#include "Game/InGame/Facilitys/SalePrice.h"
#include "Game/InGame/StageObject.h"
#include "Game/UserData/UserData.h"

namespace fizz {
namespace {

// Init and Reset both walk this list, so each buff that is listened to is also let go.
constexpr std::array PriceBuffs{BuffType::ProductPrice, BuffType::IncreaseSalesRevenue, BuffType::SalesRevenue,
                                BuffType::ADBoosterRevenue};

} // namespace

void DisplayProductPriceBubble::Init(int productIndex, Node& anchor)
{
    ShowAt(anchor);
    // Must be set before SetPrice, which reads it. Reset needs it as well, so call Reset before
    // Init with another product.
    _productIndex = productIndex;
    SetPrice();

    UserData& user = UserData::Instance();
    for (const BuffType buff : PriceBuffs) {
        user.AddBuffChangeCallback(buff, this, &DisplayProductPriceBubble::SetPrice);
    }
    user.userStageData.AddProductPriceChangeCallback(productIndex, this, &DisplayProductPriceBubble::SetPrice);
    if (const Ref<StageObject> stage = StageObject::Current()) {
        stage->preparedProductAddCallback.ConnectOnce(this, &DisplayProductPriceBubble::SetPrice);
    }
}

void DisplayProductPriceBubble::SetPrice()
{
    priceText->SetText(GameUtil::ConvertNumberToShort(GetSalePrice(_productIndex)));
}

void DisplayProductPriceBubble::Reset()
{
    UserData& user = UserData::Instance();
    for (const BuffType buff : PriceBuffs) {
        user.RemoveBuffChangeCallback(buff, this, &DisplayProductPriceBubble::SetPrice);
    }
    user.userStageData.RemoveProductPriceChangeCallback(_productIndex, this, &DisplayProductPriceBubble::SetPrice);
    if (const Ref<StageObject> stage = StageObject::Current()) {
        stage->preparedProductAddCallback.Disconnect(this);
    }
}

void DisplayProductPriceBubble::Kill(std::string_view poolKey)
{
    Reset();
    WorldBubble::Kill(poolKey);
}

} // namespace fizz
