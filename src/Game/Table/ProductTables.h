#pragma once

#include "Engine/Base/BigInt.h"
#include "Game/Table/Table.h"

// The products and what can be bought for them. In a level list it is a row's position that says its level.
namespace fizz {

struct ProductTableData {
    int Index = 0;
    int Stage = 0;
    int Name = 0;        // A text id.
    int Icon = 0;        // In decimal, a sprite of the product atlas.
    int MaterialId1 = 0; // The ingredients; a product that has one comes from a machine.
    int MaterialId2 = 0;
    int MakeMachine = 0;    // A key of the machine table.
    int MakeTime = 0;       // Seconds, for a product without a making-time group.
    int FailureCount = 0;   // The makes after which its machine breaks; 0 for never.
    int MakeNpc = 0;        // Who works its machine.
    int DisplayNpc = 0;     // Who stocks its shelf.
    int PriceIndex = 0;     // Its list of price levels.
    int UpgradeLevel = 0;   // A key of the jump table.
    int MaxLevel = 0;       // The key of the jump row whose Lv is its highest price level.
    int HireDisplayNpc = 0; // The hire group of its DisplayNpc, or 0 ...
    int HireMakerNpc = 0;   // ... and then the one of its MakeNpc.
    int UpradeMakeTime = 0; // Its making-time group; 0 for none.
};

class ProductTable : public GroupedTable<ProductTableData, &ProductTableData::Stage> {
public:
    std::span<const Row> GetProductDataList(int stageIndex) const { return Group(stageIndex); }
    int GetProductCount(int stageIndex) const { return GroupSize(stageIndex); }

    const Row& GetProductData(int index) const { return GetData(index); }
    int GetProductIcon(int index) const { return GetData(index).Icon; }
    int GetProductNameIndex(int index) const { return GetData(index).Name; }
};

// A price level, counted from 1.
struct ProductPriceTableData {
    int Index = 0; // The PriceIndex of its products.
    int Level = 0;
    BigInt Profit; // What one item sells for.
    BigInt Price;  // What the next level costs.

    KeyPair GetKey() const { return {Index, Level}; }
};

class ProductPriceTable : public GroupedTable<ProductPriceTableData, &ProductPriceTableData::Index, KeyPair> {
public:
    struct BulkPrice {
        BigInt price;
        int addLevel = 0; // The level that the price leads to.
    };

    // The number of levels, or -1 when there is no such list.
    int GetMaxLevel(int index) const;

    // Both are 0 for a level outside the list.
    const BigInt& GetProductProfit(int priceIndex, int level) const;
    const BigInt& GetProductPrice(int priceIndex, int level) const;

    // The price of as many levels above `level`, up to `maxLevel`, as the money `count` pays for. When it pays for
    // none, the price of the next one, and `level` itself. The buff and the theme's cost are percentages.
    BulkPrice GetProductMaximumPriceByCount(int priceIndex, int productCostBuff, int themaProductCost,
                                            const BigInt& count, int maxLevel, int level) const;
};

// A milestone among the price levels, shared by all products.
struct ProductJumpTableData {
    int Index = 0;
    int Lv = 0; // The price level.
    float Jump = 0;
    int RewardType = 0; // A buff id.
    int RewardValue = 0;

    bool IsReward() const { return RewardType > 0 && RewardValue > 0; }
};

class ProductJumpTable : public Table<ProductJumpTableData> {
public:
    struct Reward {
        int type = -1;
        int value = -1;
    };

    void Load() override;

    Reward GetRewardData(int level) const;

    // The nearest level with a reward at or below `startLevel`, or 1.
    int GetPreviousRewardLevel(int startLevel) const;

    // The nearest one at or above it that the price list reaches, or -1.
    int GetNextRewardLevel(int productPriceIndex, int startLevel) const;

    // 1 for a level without a row.
    float GetJumpValue(int level) const;

private:
    std::map<int, Row> _byLevel;
};

// A making-time level, counted from 0.
struct ProductMakeTimeTableData {
    int Index = 0;
    int GroupIndex = 0;
    int Level = 0;
    int TimeValue = 0; // Hundredths of a second.
    int BuyType = 0;   // A goods id.
    BigInt BuyPrice;   // What it costs to rise to this level.
};

class ProductMakeTimeTable : public GroupedTable<ProductMakeTimeTableData, &ProductMakeTimeTableData::GroupIndex> {
public:
    std::span<const Row> GetProductMakeTimeList(int groupIndex) const { return Group(groupIndex); }
    int GetProductMakeTime(int groupIndex, int level) const { return RowAt(Group(groupIndex), level).TimeValue; }
};

// A paid hire. A group has as many as it has rows, all at the price of the first.
struct ProductHireTableData {
    int Index = 0;
    int GroupIndex = 0;
    int Level = 0;
    int BuyType = 0; // A goods id.
    BigInt BuyPrice;
    int HireTime = 0;
};

class ProductHireTable : public GroupedTable<ProductHireTableData, &ProductHireTableData::GroupIndex> {
public:
    std::span<const Row> GetProductDataList(int groupIndex) const { return Group(groupIndex); }
};

struct MachineTableData {
    int Index = 0;
    std::string Name;
    std::string Icon;
    std::string Prefab;
    int Common = 0;  // Above 0, all stages share the model; with exactly 1 a repair rings the clock.
    std::string Sfx; // The sound of its work, in place of the usual one.
};

class MachineTable : public Table<MachineTableData> {};

} // namespace fizz
