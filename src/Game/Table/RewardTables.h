#pragma once

#include "Game/Table/Table.h"

// The roulette, the offers that advertisements pay for, and the items.
namespace fizz {

struct RouletteTableData {
    static constexpr std::string_view ItemPrize = "item";
    static constexpr std::string_view BuffPrize = "buff";

    int Index = 0;
    std::string Type;   // ItemPrize or BuffPrize.
    int ItemIndex = 0;  // An item or a buff.
    int ItemAmount = 0; // Of time revenue, seconds.
    int buffTime = 0;   // Seconds.
    int GainRatio = 0;  // Its weight.
    int ItemOrder = 0;  // Its place on the wheel, from 1.
};

class RouletteTable : public Table<RouletteTableData> {
public:
    // The prizes by place. A later row takes the place of an earlier one; an empty place holds the all-zero row.
    std::vector<Row> GetWheel(int placeCount) const;

    // The winning position on a wheel, or -1 when it is empty. The roll may equal the sum of the weights, which gives
    // the first prize one chance more.
    static int Draw(std::span<const Row> wheel);
};

struct ADTableData {
    static constexpr std::string_view BuffReward = "Buff";
    static constexpr std::string_view NPCReward = "NPC";

    // The LocalGroup of the offers that take turns on the HUD.
    static constexpr int RotatingGroup = 3;

    int Index = 0;
    int LocalGroup = 0;
    std::string Icon; // In the UI icon atlas; a boost without one shows its buff's.
    int PackChk = 0;
    int FirstAppearTime = 0; // Seconds until it is first offered, ...
    int AppearTime = 0;      // ... until it is offered again, ...
    int KeepTime = 0;        // ... and for which the offer stays.
    std::string RewardType;  // BuffReward, NPCReward, or anything for an offer that is known by its id.
    int RewardId = 0;        // The buff or the NPC.
    int RewardValue1 = 0;    // The amount.
    int RewardValue2 = 0;    // Seconds that it lasts.
};

class ADTable : public Table<ADTableData> {};

struct ItemTableData {
    int Index = 0;
    int Type = 0;
    std::string Icon; // In the UI icon atlas.
};

class ItemTable : public Table<ItemTableData> {};

} // namespace fizz
