/*
 * Reads a package's rows from the table and turns each into goods for the player. Buy records the
 * purchase first and then passes the package to Grant, which sends every row through GrantRow.
 * Displayed is for screens only and has no say in what is granted.
 */
#include "Game/Shop/Offers/Packages.h"

#include "Engine/Base/BigInt.h"
#include "Engine/Scene/Node.h"
#include "Game/Core/EffectManager.h"
#include "Game/Core/GameConfig.h"
#include "Game/Shop/Rewards/PopupOfflineReward.h"
#include "Game/UI/Hud/UIManager.h"
#include "Game/UserData/UserData.h"

#include <algorithm>
#include <iterator>

namespace fizz {
namespace {

constexpr int FlyingCoins = 5;

void GrantRow(const PackageTableData& row, const Ref<Node>& origin, Packages::Buffs buffs)
{
    UserData& user = UserData::Instance();
    // A row of a type not named in this chain grants nothing and raises no error.
    if (row.ItemType == PackageItemType::Item) {
        user.AddItems(row.ItemId, row.ItemValue);
    } else if (row.ItemType == PackageItemType::OfflineReward) {
        user.AddGoods(GoodsType::Money, GetOfflineEarnings(row.ItemTime));
        if (origin) {
            EffectManager::Instance()->EarnGoodsEffect(GoodsType::Money, FlyingCoins, *origin);
        }
    } else if (row.ItemType == PackageItemType::Buff) {
        // Both conditions are needed. With Buffs::Timed, a row whose BuffStage is 1 still gives
        // the timed boost; with AsTheRowSays it gives a buff tied to the player's current stage
        // index instead.
        if (buffs == Packages::Buffs::AsTheRowSays && row.BuffStage == 1) {
            user.AddThemaOnlyBuff(row.ItemId, user.userStageData.stageIndex, row.ItemValue);
        } else {
            UIManager::Instance()->AddBoostProcess(row.ItemId, row.ItemValue, row.ItemTime);
        }
    }
}

} // namespace

std::span<const PackageTableData> Packages::Contents(int package)
{
    return GetTable<PackageTable>().GetPackageTableDatas(package);
}

std::vector<PackageTableData> Packages::Displayed(int package)
{
    std::vector<PackageTableData> rows;
    // Keeps the table's order: rows with Display 1, 0 and 2 give the first and the third.
    std::ranges::copy_if(Contents(package), std::back_inserter(rows), [](const auto& row) { return row.Display > 0; });
    return rows;
}

void Packages::Grant(int package, const Ref<Node>& origin, Buffs buffs)
{
    for (const PackageTableData& row : Contents(package)) {
        GrantRow(row, origin, buffs);
    }
}

void Packages::Buy(const ShopTableData& row, const Ref<Node>& origin)
{
    UserShopData& shop = UserData::Instance().userShopData;
    shop.AddPurchaseHistory(row, 1);
    if (row.ConType == ShopConditionType::Thema) {
        shop.AddThemaOnlyPackage(row.ItemId);
    }
    // Runs once the purchase and any theme package are on record.
    shop.GrantImpliedPurchases();
    Grant(row.ItemId, origin);
}

} // namespace fizz
