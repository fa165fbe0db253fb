#pragma once

#include "Engine/Base/Enum.h"

// Goods, items and buffs.
namespace fizz {

// What the player holds an amount of, by item id. Dia are gems; Money_Reward is money counted in seconds of revenue.
FIZZ_ENUM(GoodsType, None = 0, Ads = 41004, Dia = 41001, Money = 41002, Money_Reward = 41003, SkipAD = 42001,
          CommonTicket = 43001, RareTicket = 43002, Costume = 44000, EpicTicket = 43003, StarRating = 49001,
          DailyCount = 49002, WeeklyCount = 49003, EventCount = 49004);

// The keys of the buff table and of the player's buff sums; also the text ids of the buffs' names.
FIZZ_ENUM(BuffType, None = 0, SalesRevenue = 6000, PlayerSpeed = 6001, PlayerStack = 6002, FarmerSpeed = 6003,
          FarmerStack = 6004, FarmerStamina = 6005, ChefSpeed = 6006, ChefStack = 6007, ChefStamina = 6008,
          StockerSpeed = 6009, StockerStack = 6010, StockerStamina = 6011, GuardSpeed = 6012, StaffSpeed = 6013,
          StaffStack = 6014, StaffStamina = 6015, CustomerSpeed = 6016, VIPCustomerReward = 6017,
          VIPCustomerDuration = 6018, VIPCustomerCooltime = 6019, MachineStamina = 6020, MachineSpeed = 6021,
          ProductUpgradeCost = 6022, OfflineReward = 6023, OfflineMaxTime = 6024, ADBoosterDuration = 6025,
          ATMReward = 6026, GuardDuration = 6027, ADBoosterRevenue = 6028, AddEmployeeTime = 6029,
          AddFarmEmployeeTime = 6030, AddChefEmployeeTime = 6031, AddAllEmployeeTime = 6032, AddFacilityStack = 6033,
          AddCustomer = 6034, CashierSpeed = 6035, CleanSpeed = 6036, ProductPrice = 6037, IncreaseSalesRevenue = 6038,
          UpgradePriceSale = 6039, IndividualStockerStack = 6040, IndividualStockerSpeed = 6041,
          IndividualChefStack = 6042, IndividualChefSpeed = 6043, IndividualAddFacilityStack = 6044,
          IndividualMachineSpeed = 6045, IndividualAddDisplayStack = 6046, AddDisplayStack = 6047);

// The item ids of the super staff. Each stands for the staff member whose id is 10 lower.
FIZZ_ENUM(SuperStaffType, None = 0, StockerA = 31011, FarmerA = 32111, ChefA = 32211, StackerB = 31012);

// The item ids of three lasting rewards: the guard, hires without a time limit, and no more trash.
FIZZ_ENUM(StepPackageRewardType, Guard = 44004, NPC = 47012, Clean = 47013);

// The player's actions that are counted.
FIZZ_ENUM(LogCountType, None = 0, UpgradeAbility = 1, RewardAD = 2, TrueRewardAD = 3, ADCostume = 4, InterstitialAD = 5,
          InAppPurchase = 6, Roulette = 7);

} // namespace fizz
