#include "Game/InGame/Facilitys/SalePrice.h"

#include "Game/Table/ProductTables.h"
#include "Game/UserData/UserData.h"

namespace fizz {

// Two of the buffs are factors. The other two are percentages, each rounded down in turn.
BigInt GetSalePrice(int productIndex)
{
    UserData& user = UserData::Instance();
    BigInt price = user.userStageData.GetProductPrice(productIndex);
    price *= std::max(user.GetBuff(BuffType::ProductPrice, productIndex), 1);
    price *= std::max(user.GetBuff(BuffType::IncreaseSalesRevenue), 1);
    for (const BuffType buff : {BuffType::SalesRevenue, BuffType::ADBoosterRevenue}) {
        price = price * (BigInt(100) + user.GetBuff(buff)) / 100;
    }
    return std::max(price, BigInt(0));
}

BigInt GetRefund(int productIndex)
{
    const int priceIndex = GetTable<ProductTable>().GetData(productIndex).PriceIndex;
    const BigInt& profit = GetTable<ProductPriceTable>().GetProductProfit(priceIndex, 1);
    return profit / 2 + (profit % 4 == 3 ? 1 : 0);
}

} // namespace fizz
