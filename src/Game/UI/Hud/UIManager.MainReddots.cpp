/*
 * Registers the red dots that no screen owns and ties them to the data that can change them.
 * Registering a dot evaluates it at once; after that, goods and costume callbacks ask for a new
 * look through RefreshReddot. The checks read the user data afresh when they run. Only the last
 * seen money and gem balances are kept, so that a gain can be told from a loss.
 */
#include "Game/UI/Hud/UIManager.h"

#include "Game/Table/CostumeTables.h"
#include "Game/UI/Buttons/PackageButtons.h"
#include "Game/UserData/UserData.h"

// The red dots that belong to no one screen, and that the HUD therefore keeps for the whole run.
namespace fizz {
namespace {

bool CanAfford(GoodsType goods, const BigInt& cost)
{
    // A cost of 0 or less means no dot, although the balance would cover it. With a balance of
    // 100, a cost of 100 lights the dot and a cost of 101 does not.
    return cost > 0 && UserData::Instance().GetGoods(goods) >= cost;
}

bool HasLookBookReward(const CostumeBookClassTableData& bookClass)
{
    const UserData& user = UserData::Instance();
    // Stays true only while each set seen so far is complete and cleared. An incomplete set does
    // not end the loop, because a later one may still have something to claim. With no sets at all
    // it stays true, and the class reward alone decides.
    bool isAllClaimed = true;
    for (const CostumeBookTableData& set : UserData::GetCostumeBookData(bookClass)) {
        if (!user.CheckCollectionComplete(set)) {
            isAllClaimed = false;
        } else if (!user.userShopData.CheckClearLookBook(set.Index)) {
            // A complete set that is not yet cleared is enough by itself, whatever the class
            // reward says.
            return true;
        }
    }
    return isAllClaimed && bookClass.RewardId > 0 && !user.userOtherData.lookBookRewardList.contains(bookClass.Index);
}

CostumeType TypeOf(const CostumeUserData& costume)
{
    return CostumeType(GetTable<CostumeTable>().GetData(costume.costumeIndex).Type);
}

bool HasCostumeAtTopLevel(CostumeType type)
{
    const UserCostumeData& costumes = UserData::Instance().userCostumeData;
    return std::ranges::any_of(costumes.costumeInventoryData, [&](const auto& owned) {
        return TypeOf(owned.second) == type && costumes.IsCostumeMaxLevel(owned.first);
    });
}

} // namespace

void UIManager::InitMainReddot()
{
    InitGroupReddot(ReddotType::EventGroup, 0, eventGroupReddot);
    timePackageButton->SetGroupReddot();
    for (const GoodsType ticket : {GoodsType::CommonTicket, GoodsType::RareTicket}) {
        UserData::Instance().AddGoodsChangeCallback(ticket, this, [this] { RefreshReddot(ReddotType::Shop); }, true);
    }
    InitUpgradeReddot();
    InitCostumeReddot();
}

void UIManager::InitUpgradeReddot()
{
    UserData& user = UserData::Instance();
    InitReddot(ReddotType::UpgradeProduct, 0, {},
               [&user] { return CanAfford(GoodsType::Money, user.userStageData.GetMaximumCost()); });
    InitReddot(ReddotType::UpgradeMart, 0, {},
               [&user] { return CanAfford(GoodsType::Dia, user.userStageData.GetMinimumMartCost()); });

    // Spending leaves a dot as it is.
    const auto refreshOnGain = [&](GoodsType goods, BigInt& lastSeen, ReddotType type) {
        // The reference is to a member of this manager, not to a local, so it stays valid after
        // this function returns.
        const auto onChange = [this, &lastSeen, type](const BigInt& balance) {
            // The exchange stores the new balance on a loss too, so the next gain is measured from
            // there: 100 to 40 refreshes nothing, and 40 to 70 does, although 70 is below 100.
            if (balance > std::exchange(lastSeen, balance)) {
                RefreshReddot(type);
            }
        };
        user.AddGoodsChangeCallback(goods, this, onChange, true);
    };
    refreshOnGain(GoodsType::Money, _cacheMoneyAmount, ReddotType::UpgradeProduct);
    refreshOnGain(GoodsType::Dia, _cacheGemAmount, ReddotType::UpgradeMart);
}

void UIManager::InitCostumeReddot()
{
    UserData::Instance().userCostumeData.costumeAddCallback.ConnectOnce(this, [this](const CostumeUserData& costume) {
        RefreshReddot(ReddotType::CostumeNewGet);
        RefreshAllCostumeLookbookReddot();
        // The sub id is the costume's type, as in the registration below, so only the dot of that
        // type is looked at again.
        if (UserData::Instance().userCostumeData.IsCostumeMaxLevel(costume.idNumber)) {
            RefreshReddot(ReddotType::CostumeCombine, int(TypeOf(costume)));
        }
    });

    // With the groups registered first, the members below already reach them when they are
    // evaluated.
    InitGroupReddot(ReddotType::CostumeBookGroup, 0, {});
    InitGroupReddot(ReddotType::CostumeCombineGroup, 0, {});
    // Off when registered and on at a later plain refresh, such as the one in the callback above.
    // The check looks at no data, so refreshing again does not turn it off.
    InitReddot(ReddotType::CostumeNewGet, 0, {}, [](bool isInit) { return !isInit; });
    for (const CostumeBookClassTableData& bookClass : GetTable<CostumeBookClassTable>().DataList()) {
        InitReddot(ReddotType::CostumeBook, bookClass.Index, {}, [bookClass] { return HasLookBookReward(bookClass); });
    }
    for (const CostumeType type : {CostumeType::Head, CostumeType::Body, CostumeType::Accessory}) {
        InitReddot(ReddotType::CostumeCombine, int(type), {}, [type] { return HasCostumeAtTopLevel(type); });
    }
}

void UIManager::RefreshAllCostumeLookbookReddot()
{
    for (const CostumeBookClassTableData& bookClass : GetTable<CostumeBookClassTable>().DataList()) {
        RefreshReddot(ReddotType::CostumeBook, bookClass.Index);
    }
}

} // namespace fizz
