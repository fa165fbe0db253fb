#pragma once

#include "Game/Table/CostumeTables.h"
#include "Game/UserData/UserCostumeData.h"

#include <array>
#include <optional>

// What the costume screens ask of the record and the tables. They keep no copy of either.
namespace fizz::Wardrobe {

inline constexpr std::array Slots{CostumeType::Head, CostumeType::Body, CostumeType::Accessory, CostumeType::Vehicle};

// The buffs that a costume can have as its main one.
inline constexpr std::array MainBuffs{BuffType::SalesRevenue, BuffType::CashierSpeed, BuffType::PlayerSpeed};

UserCostumeData& Record();
const CostumeTableData& RowOf(int costumeIndex);

std::optional<CostumeUserData> FindOwned(int idNumber);
std::optional<CostumeUserData> WornIn(CostumeType slot);

// Whether the record still holds the costume just as it is here. An offer made for it is good only while it does.
bool IsUnchanged(const CostumeUserData& costume);

// The costumes of a slot that a grid shows: the worn one first, then in that order, ties by the lower id.
std::vector<CostumeUserData> Sorted(CostumeType slot, CostumeSortType order);

// Whether it has reached the level at which two of its grade make one of the next. The highest grade never has.
bool CanCombine(const CostumeUserData& costume);

// A buff's name, and a value of it as the player reads it.
std::string BuffName(int buffIndex);
std::string BuffValueText(int buffIndex, int value);

} // namespace fizz::Wardrobe
