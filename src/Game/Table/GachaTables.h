#pragma once

#include "Game/Table/Table.h"

// The costume draws.
namespace fizz {

// A draw box as the shop shows it.
struct GachaTableData {
    int Index = 0;
    int Name = 0; // Both are text ids.
    int Des = 0;
    int Price = 0;  // Gems a draw.
    int Normal = 0; // The shown rates of the grades, in percent.
    int Rare = 0;
    int Unique = 0;
    std::string PakcSprite; // In the shop atlas, with "_01", "_02", "_03" or "_Ticket" after it.
};

class GachaTable : public Table<GachaTableData> {
public:
    bool isGacha(int gachaIndex) const;
};

// A costume of a pool.
struct GachaRatioTableData {
    int Index = 0;
    int Gacha = 0; // The pool: a box, or that of a combination.
    int Costume = 0;
    int Ratio = 0; // Its weight.
};

class GachaRatioTable : public Table<GachaRatioTableData> {
public:
    struct GachaRatioData {
        int CurrnetRatio = 0; // The sum of the pool's weights up to and with this row.
        Row GachaTableData;
    };

    void Load() override;

    std::span<const GachaRatioData> GetPool(int gachaIndex) const { return _pools.Of(gachaIndex); }

    // Whether the pool has rows and weight to draw from.
    bool CanGive(int gachaIndex) const;
    // Draws a costume by weight; -1 when the pool cannot give.
    int RunCostumeGacha(int gachaIndex) const;

private:
    Groups<int, GachaRatioData> _pools;
};

} // namespace fizz
