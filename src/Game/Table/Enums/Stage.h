#pragma once

#include "Engine/Base/Enum.h"

// Stages, facilities and characters.
namespace fizz {

FIZZ_ENUM(FacilityType, None = 0, Farm = 1, Maker = 2, Display = 3, Counter = 4, TrashCan = 5, ATM = 6, Staff = 7,
          VIPCustomer = 8, Expansion = 9, NextStage = 10);

// The roles of the birds that work or shop in the mart.
FIZZ_ENUM(StaffType, None = 0, Stocker = 1, Maker = 2, Cashier = 3, Guard = 4, VIPCustomer = 5, Customer = 6);

FIZZ_ENUM(MakerType, None = 0, Farmer = 1, Chef = 2);

// The bodies of the birds. Customers wear the ones that no NPC row names.
FIZZ_ENUM(BirtColorType, None = 0, Bird_Base_1 = 1, Bird_Base_2 = 2, Bird_Base_1_Green_Cashier = 3,
          Bird_Base_2_Red_Cashier = 4, Bird_Base_1_Pink_Maker = 5, Bird_Base_2_White_Staker = 6,
          Bird_Base_1_Yellow_Maker = 7, Bird_Base_2_Green_Staker = 8, Bird_Base_1_Green = 9, Bird_Base_2_Green = 10,
          Bird_Base_1_Pink = 11, Bird_Base_2_Pink = 12, Bird_Base_1_Red = 13, Bird_Base_2_Red = 14,
          Bird_Base_1_White = 15, Bird_Base_2_White = 16, Bird_Base_1_Yellow = 17, Bird_Base_2_Yellow = 18);

FIZZ_ENUM(IssueType, None = 0, Staff = 1, Machine = 2, VIPCustomer = 3);

// The kinds of farm.
FIZZ_ENUM(TagStringType, None = 0, Boat = 101, Tree = 102, Bush = 103, Milk = 104, Honey = 105, Flour = 106);

// The side towards which a stage grows.
FIZZ_ENUM(ExpansionStageType, None = 0, Right = 1, Bottom = 2);

FIZZ_ENUM(UpgradeStageType, None = 0, Hire = 1, Invite = 2, FastCounting = 3, FastMaking = 4);

// The themes, by number.
FIZZ_ENUM(ThemaType, Beach = 1, Forest = 2, Snow = 3);

} // namespace fizz
