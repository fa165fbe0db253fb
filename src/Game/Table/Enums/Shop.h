#pragma once

#include "Engine/Base/Enum.h"

// The shop and its offers.
namespace fizz {

FIZZ_ENUM(ShopCategoryType, None = 0, Package = 1, Item = 2, Pass = 3, MemberShip = 4, Piggybank = 5, UniqItem = 6);

// How an offer is paid. IAP is the store, AD a rewarded advertisement.
FIZZ_ENUM(ShopPriceType, None = 0, IAP = 1, AD = 2, Ticket = 3, Goods = 4, Ticket2 = 5, Free = 6);

// When an offer shows: until another is bought (Close), once it is (Contain), from a stage on, or within a theme.
FIZZ_ENUM(ShopConditionType, None = 0, Close = 1, Contain = 2, Stage = 3, Thema = 4);

// How often an offer can be bought.
FIZZ_ENUM(ShopLimitedType, None = 0, Count = 1, Daily = 2);

// The limit of a timed group of offers.
FIZZ_ENUM(GroupLimitedType, None = 0, Count = 1, Open = 2, ChooseOne = 3);

// What opens a timed group of offers.
FIZZ_ENUM(GroupTimingConditionType, None = 0, NextStage = 1, Stage = 2, NotEnoughGem = 3, RareGacha = 4,
          InterstitialAd = 5);

// Whether a step package is offered on one stage, or from that stage on.
FIZZ_ENUM(StepPackageConditionType, None = 0, Stage = 1, UnlockStage = 2);

FIZZ_ENUM(StartPopupType, None = 0, Offline = 1, Roulette = 2, Shop = 3);

// The slots of the daily store.
FIZZ_ENUM(Slot, GemUniqCustome = 4, GemRareCustome = 5, GemRareCustome2 = 6, SkipAdsGem = 3, SkipAdCommonTicket = 1,
          SkipAdRareTicket = 2, AdsGem = 7, GemCommonTicket = 8, GemRareTicket = 9);

} // namespace fizz
