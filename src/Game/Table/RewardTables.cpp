/*
 * Lays the prizes out by place on a wheel and draws a place by weight, passing over the empty
 * ones.
 */
#include "Game/Table/RewardTables.h"

#include "Engine/Engine.h"

namespace fizz {

std::vector<RouletteTableData> RouletteTable::GetWheel(int placeCount) const
{
    std::vector<Row> wheel(size_t(std::max(placeCount, 0)));
    for (const Row& row : DataList()) {
        if (row.ItemOrder >= 1 && row.ItemOrder <= placeCount) {
            wheel[size_t(row.ItemOrder - 1)] = row;
        }
    }
    return wheel;
}

int RouletteTable::Draw(std::span<const Row> wheel)
{
    int total = 0;
    for (const Row& prize : wheel) {
        total += prize.Index != 0 ? prize.GainRatio : 0;
    }
    int roll = Rng().Range(0, total + 1);
    for (size_t place = 0; place < wheel.size(); ++place) {
        if (wheel[place].Index == 0) {
            continue;
        }
        // With weights 2 and 3 the roll is 0 to 5: up to 2 it stops at the first prize, from 3 at
        // the second.
        roll -= wheel[place].GainRatio;
        if (roll <= 0) {
            return int(place);
        }
    }
    return -1;
}

} // namespace fizz
