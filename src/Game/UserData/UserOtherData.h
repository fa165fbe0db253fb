#pragma once

#include "Engine/Base/DateTime.h"
#include "Game/UserData/RecordTypes.h"

#include <array>

namespace fizz {

// The state of the small recurring features. They renew by calendar date, when their screens ask: a day is over once
// today's date is later than the day of its moment. Read the fields freely; change them through the operations, which
// save. Times are ticks of the game clock, in local time but for the last spin.
class UserOtherData {
public:
    // The roulette. The counts are those of the day of the last spin, whose moment is in universal time, since the
    // spin's cool-down is measured from it (a record from before held it in local time).
    int64_t lastDailyRouletteTime = 0;
    int usedFreeRouletteCount = 0;
    int usedADRouletteCount = 0;
    // Whether the day of spins is over: the date of the last spin, read in the zone that the clock is in now, or the
    // later local date that a day of spins has been seen in, is before today's. This alone begins a day of spins,
    // wherever it is asked. So a zone moved east begins the next day early, and moving back waits for that day.
    bool IsRouletteDayOver() const;
    void RefreshDailyRouletteStatus();
    // Counts a spin in the day that it is taken in, which may have begun since the roulette was opened.
    void OnUseDailyRoulette();
    int GetDailyFreeRouletteCount() const { return isMembershipPurchased ? 2 : 1; }
    static int GetDailyADRouletteCount();
    void ResetRouletteUseCount();

    // The piggy bank.
    int piggyBankCount = 0;
    int piggyBankStep = 0;
    void AddPiggyBackCount();
    void PiggyBankStepUp();
    static float GetMaxPiggyBankAmount();
    static float GetMinReceivePiggyBankAmount();

    // The costume bank, filled by watching advertisements. It reads as full for a player who is rid of them.
    bool isADCostumeBankReceived = false;
    int adCostumeBankClothIndex = 0; // Which of the three costumes is on offer.
    int ADCostumeBankCount() const;
    void AddADCostumeCount(int count);
    // Each cycle's reward is stamped no earlier than the moment its cycle began.
    void OnGetADCostumeReward();
    double GetADCostumeRemainTime() const; // Seconds to the Monday after the reward was taken.
    double GetADGemRemainTime() const;     // Seconds to the end of the day on which it was taken.
    // The wait of the bank's screen before the next cycle: to the end of the day the reward was taken on once the bank
    // pays gems, else to the Monday after it. A reward taken later than now counts as taken now, so that the wait is
    // never longer than its length.
    double ADCostumeBankWaitLeft() const;
    void TryRefreshADCostumeBank();
    void RefreshADCostumeBank();
    static std::array<int, 3> GetADCostumeBankClothIndexes();
    static bool ChangeADRewardDay(); // Whether the bank pays in gems, not in costumes.

    // The membership.
    bool isMembershipPurchased = false;
    int64_t dailyMembershipReceivedTime = 0;
    void OnPurchaseMembership();
    bool IsDailyMembershipAvaliable() const;
    void OnDailyMembershipReceived();

    // The daily store: its items, and whether each was bought.
    IdMap<bool> dailyStoreItem;
    double RefreshDailyStoreStack(); // Returns the seconds that the store counts down.
    // The store's wait for its next change, by the clock: to two seconds before the midnight after its last change. A
    // change later than now counts as made now, so that the wait is never longer than a day.
    double DailyStoreWaitLeft() const;
    void SaveBuyDailyItem(IdMap<bool> items);
    void ClearBuyDailyItem() { dailyStoreItem.clear(); }

    // The look book's rewards that were received.
    IdMap<bool> lookBookRewardList;
    void SaveLookBookReward(int itemId);

    int loginCount = 0;
    int adGuardFree = 0;
    void AddLoginCount();
    void SaveGuardFreeCount(int count);

    void SaveOtherData();
    void LoadOtherData();

private:
    friend class UserData;

    SavedFields Fields();
    void Numbers(NumberWalk& walk, const UserOtherData& copy);
    DateTime ADCostumeBankGetTime() const;
    void SeeTheDayOfSpins();

    // The latest local moment at which the day of spins was begun or spun in, so that a day begun early in a zone to
    // the east is not begun again at home.
    int64_t _rouletteDayTime = 0;
    int64_t _lastDailyStoreTime = 0;
    int _adCostumeBankCount = 0;
    int64_t _adCostumeBankGetTime = 0;
    bool _isUniversalTime = false;
};

} // namespace fizz
