#pragma once

#include "Engine/Base/BigInt.h"

namespace fizz {

// What the upgrades cost, and what buying one does. The screens only show these and call them.

struct ManagerUpgradeTableData;
struct ProductHireTableData;
struct ProductMakeTimeTableData;
struct StageManagementUpgradeTableData;

// The percentage by which the current theme scales the costs of price levels and of stage upgrades.
int GetThemaCostPercent();

// A product's price levels. One purchase brings as many as the money covers, up to the next jump reward or the last.
struct PriceUpgrade {
    int level = 0;       // 0 for a product that is not opened.
    int targetLevel = 0; // `level` itself when the money covers none.
    int rewardLevel = 0; // Of the next jump reward, or -1.
    BigInt cost;         // Of the next level alone when the money covers none; 0 when there is nothing to buy.
    bool isMax = false;

    bool CanBuy() const { return targetLevel > level; }
};
int GetLastPriceLevel(int productIndex);
// What the jump rewards of a product add up to once its last level is bought, over the 1 that they start from.
int GetTopPriceJump(int productIndex);
PriceUpgrade GetPriceUpgrade(int productIndex); // With the money that the player has.
PriceUpgrade GetPriceUpgrade(int productIndex, const BigInt& money);
PriceUpgrade GetPriceUpgrade(int productIndex, const BigInt& money, int themaCostPercent);
int GetPriceCostPercent(); // What the discount leaves of a level's cost.

// Takes the cost, raises the level and grants its jump reward; buying also tells the missions.
bool ApplyPriceUpgrade(int productIndex, const PriceUpgrade& upgrade);
bool BuyPriceUpgrade(int productIndex);

// A machine product's making time: the seconds of a level, and the level that can be bought next, if there is one.
float GetMakeSeconds(int productIndex, int level);
const ProductMakeTimeTableData* GetNextMakeTime(int productIndex);
bool BuyMakeTimeUpgrade(int productIndex);

// Timed hires. A kind's value is its slot with the hire manager. The price is that of the group's first row, if any.
enum class HireKind { Advertisement = 0, Paid = 1 };
int64_t GetHireSeconds(HireKind kind);
int64_t GetTopHireSeconds(); // The longest that play gives: with the package's bonus and every buff at its top.
const ProductHireTableData* GetHirePrice(int groupIndex);

// The upgrades of the current stage, each bought once.
BigInt GetStageManagementCost(const StageManagementUpgradeTableData& upgrade);
bool IsStageManagementBought(const StageManagementUpgradeTableData& upgrade);
bool BuyStageManagementUpgrade(const StageManagementUpgradeTableData& upgrade);

// The manager's upgrades, by buff. At the top level there is no next one.
const ManagerUpgradeTableData* GetNextManagerUpgrade(int buffIndex);
bool BuyManagerUpgrade(int buffIndex);

} // namespace fizz
