/*
 * Draws a random order from the shelf products and prices it. The drawn counts are the only input
 * to the pricing: the value sums full price times count over the order, and the reward scales that
 * value by a percentage. Prices and the buff are read at the time of the call, so the same order
 * can pay differently later.
 */
#include "Game/InGame/Vip/VipOrder.h"

#include "Engine/Base/Random.h"
#include "Game/Core/GameConfig.h"
#include "Game/UserData/UserData.h"

namespace fizz {

IdMap<int> DrawVipOrder(std::span<const int> shelfProducts, Random& random)
{
    IdMap<int> order;
    int sum = 0;
    size_t considered = 0;
    for (const int product : shelfProducts) {
        if (order.contains(product)) {
            continue;
        }
        const int count = random.Range(int(GameConfig::Const_VIP_Customer_ProductType_Min()),
                                       int(GameConfig::Const_VIP_Customer_ProductType_Max()) + 1);
        // Tested before the coin toss, so even a product that would have been skipped can end the
        // order. With a limit of 10 and a sum of 8, a count of 3 stops here.
        if (float(sum + count) > GameConfig::Const_VIP_Customer_ProductList_Max()) {
            break;
        }
        const bool isLast = ++considered == shelfProducts.size();
        if (order.empty() || isLast || random.Value() <= 0.5f) {
            order[product] = count;
            sum += count;
        }
    }
    return order;
}

BigInt VipOrderValue(const IdMap<int>& order)
{
    BigInt value;
    for (const auto& [product, count] : order) {
        value += UserData::Instance().userStageData.GetProductFullPrice(product) * count;
    }
    return value;
}

BigInt VipReward(const IdMap<int>& order, bool isAd)
{
    const int percent = 100 + int(GameConfig::Const_VIP_Reward_Basic_Bonus()) +
                        UserData::Instance().GetBuff(BuffType::VIPCustomerReward) +
                        (isAd ? int(GameConfig::Const_VIP_Reward_AD_Bonus()) : 0);
    // The order of operations matters: at 115 percent a value of 200 gives 23000 / 100 = 230,
    // while 115 / 100 alone would be 1.
    return VipOrderValue(order) * percent / 100;
}

} // namespace fizz
