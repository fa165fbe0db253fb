/*
 * Keeps the player's small recurring features, from the roulette to the look book, as one record.
 * The operations that change a field go on to save the whole record. No timer runs here: a day or
 * a cycle turns over only when a refresh method is called, which compares saved moments with the
 * current local time. Waits are given in seconds from now and fall below zero once they are over.
 * Fields lists what is stored, and Numbers gives each number the bounds that it is held to.
 */
#include "Game/UserData/UserOtherData.h"

#include "Game/Core/GameConfig.h"
#include "Game/Core/TimeHelper.h"
#include "Game/UserData/SavedFields.h"
#include "Game/UserData/SavedNumbers.h"
#include "Game/UserData/UserData.h"

#include <algorithm>

namespace fizz {
namespace {

constexpr int LastPiggyBankStep = 2;
constexpr int BankCostumeCount = 3;

// Whether the calendar day of a local moment is before today. A day that has begun never begins again: the game's now
// does not go back, and a moment ahead of it (a copy from a clock that was ahead) is a day that has not ended.
bool IsDayOver(int64_t ticks)
{
    // Only the dates count: a moment at 23:59 is over one minute later, while one at 00:01 lasts
    // until the next midnight.
    return DateTime(ticks).Date() < TimeHelper::GetCurrentDateTime().Date();
}

// A local moment later than now (a copy from a clock that was ahead) counts as now, so that no wait from it is longer
// than its length; the saved moment stays as it is.
DateTime NoLaterThanNow(int64_t ticks)
{
    return DateTime(std::min(ticks, TimeHelper::GetCurrentTime(true)));
}

double SecondsUntil(DateTime time)
{
    return (time - TimeHelper::GetCurrentDateTime()).TotalSeconds();
}

DateTime NextMidnight(DateTime time)
{
    return time.Date().AddDays(1);
}

// Two seconds before the midnight after `time`.
DateTime DailyStoreChange(DateTime time)
{
    // For 15:00 on the 4th this is 23:59:58 on the 4th.
    return NextMidnight(time).AddSeconds(-2);
}

int FullCostumeBank()
{
    return int(GameConfig::Const_ADBank_RewardCount());
}

} // namespace

SavedFields UserOtherData::Fields()
{
    // The numbers 1 to 18 in braces are each taken once, though out of order, so the next free one
    // is 19.
    SavedFields fields("UserOtherData");
    fields.Add(loginCount, "_loginCount", {15, "logincount"});
    fields.Add(lastDailyRouletteTime, "_lastDailyRouletteTime", {1, "lastDailyRouletteTime"});
    fields.Add(usedFreeRouletteCount, "_usedFreeRouletteCount", {2, "usedFreeRouletteCount"});
    fields.Add(usedADRouletteCount, "_usedADRouletteCount", {3, "usedADRouletteCount"});
    fields.Add(_lastDailyStoreTime, "_lastDailyStoreTime", {13, "dailystoretime"});
    fields.Add(dailyStoreItem, "_dailyStoreItem", {12, "dailystoreitem"});
    fields.Add(lookBookRewardList, "_lookBookRewardList", {14, "lookbookreward"});
    fields.Add(piggyBankCount, "_piggyBankCount", {4, "piggyBankCount"});
    fields.Add(piggyBankStep, "_piggyBankStep", {5, "piggyBankStep"});
    fields.Add(_adCostumeBankCount, "_adCostumeBankCount", {8, "adCostumeBankCount"});
    fields.Add(isADCostumeBankReceived, "_isAdCostumeBankReceived", {9, "isAdCostumeBankReceived"});
    fields.Add(_adCostumeBankGetTime, "_adCostumeBankGetTime", {10, "adCostumeBankGetTime"});
    fields.Add(adCostumeBankClothIndex, "_adCostumeBankClothIndex", {11, "adCostumeBankClothIndex"});
    fields.Add(adGuardFree, "_adGuardFree", {16, "guardfree"});
    fields.Add(isMembershipPurchased, "_isMembershipPurchased", {6, "isMembershipPurchased"});
    fields.Add(dailyMembershipReceivedTime, "_dailyMembershipReceivedTime", {7, "dailyMembershipReceivedTime"});
    fields.Add(_rouletteDayTime, "_rouletteDayTime", {18, "rouletteDayTime"});
    // The mark tells whether the last spin is held in universal time already; the step given with
    // it converts a local one. The other stamps are meant to be local and are left alone.
    fields.AddFormMark(_isUniversalTime, "_isUniversalTime", {17, "isUniversalTime"},
                       [this] { lastDailyRouletteTime = LocalStampToUniversal(lastDailyRouletteTime); });
    fields.AddCopy(lastDailyRouletteTime, "LastDailyRouletteTime");
    fields.AddCopy(usedFreeRouletteCount, "UsedFreeRouletteCount");
    fields.AddCopy(usedADRouletteCount, "UsedADRouletteCount");
    fields.AddCopy(loginCount, "LoginCount");
    return fields;
}

void UserOtherData::Numbers(NumberWalk& walk, const UserOtherData& copy)
{
    walk.Add("the login count", loginCount, copy.loginCount, Amount());
    // Of the stamps in this walk only this one is in universal time, and so only it passes true
    // first.
    walk.Add("the last spin of the roulette", lastDailyRouletteTime, copy.lastDailyRouletteTime, Stamp(true, true));
    // The limit is asked through a call, since it depends on the membership: 2 with it, 1 without.
    walk.Add("the free spins used", usedFreeRouletteCount, copy.usedFreeRouletteCount,
             UsedToday([this] { return GetDailyFreeRouletteCount(); }));
    walk.Add("the spins for advertisements used", usedADRouletteCount, copy.usedADRouletteCount,
             UsedToday(GetDailyADRouletteCount));
    walk.Add("the latest day of spins", _rouletteDayTime, copy._rouletteDayTime, Stamp(false, true));
    walk.Add("the last day of the daily store", _lastDailyStoreTime, copy._lastDailyStoreTime, Stamp(false, true));
    walk.Add("the piggy bank's count", piggyBankCount, copy.piggyBankCount,
             UpTo([] { return int(GetMaxPiggyBankAmount()); }));
    walk.Add("the piggy bank's step", piggyBankStep, copy.piggyBankStep, Within(0, LastPiggyBankStep));
    // A full bank gives its reward without the advertisements that fill it.
    walk.Add("the costume bank's count", _adCostumeBankCount, copy._adCostumeBankCount, UpTo(FullCostumeBank, 0));
    walk.Add("the costume bank's last reward", _adCostumeBankGetTime, copy._adCostumeBankGetTime, Stamp(false, true));
    walk.Add("the costume bank's costume", adCostumeBankClothIndex, copy.adCostumeBankClothIndex,
             Within(0, BankCostumeCount - 1));
    walk.Add("the guards free of advertisements", adGuardFree, copy.adGuardFree, Amount());
    walk.Add("the last daily membership reward", dailyMembershipReceivedTime, copy.dailyMembershipReceivedTime,
             Stamp(false, true));
}

void UserOtherData::SaveOtherData()
{
    Fields().Save();
}

void UserOtherData::LoadOtherData()
{
    Fields().Load();
}

bool UserOtherData::IsRouletteDayOver() const
{
    // Say a spin is made at 01:00 on the 5th in an eastern zone, and back home that moment reads
    // 20:00 on the 4th. The second value still says the 5th, so the day is over only when the 6th
    // begins.
    return IsDayOver(std::max(TimeHelper::ToLocal(lastDailyRouletteTime).Ticks(), _rouletteDayTime));
}

void UserOtherData::RefreshDailyRouletteStatus()
{
    if (IsRouletteDayOver()) {
        ResetRouletteUseCount();
    }
}

void UserOtherData::OnUseDailyRoulette()
{
    // Must come before the stamps below: once they say today, the day no longer reads as over, and
    // yesterday's counts would be carried into it.
    RefreshDailyRouletteStatus();
    lastDailyRouletteTime = TimeHelper::GetUniversalTime();
    SeeTheDayOfSpins();
    // Free spins are used up first: with a membership the third spin of a day is the first to
    // count as one for an advertisement. The limit on those is not checked here, so the caller has
    // to.
    if (usedFreeRouletteCount < GetDailyFreeRouletteCount()) {
        ++usedFreeRouletteCount;
    } else {
        ++usedADRouletteCount;
    }
    SaveOtherData();
}

int UserOtherData::GetDailyADRouletteCount()
{
    return int(GameConfig::Const_Roulette_Count_Max());
}

void UserOtherData::ResetRouletteUseCount()
{
    usedFreeRouletteCount = 0;
    usedADRouletteCount = 0;
    // A reset leaves the last spin as it was, for the cool-down. Without this stamp the day would
    // still read as over, and each refresh before the first spin would reset and save again.
    SeeTheDayOfSpins();
    SaveOtherData();
}

void UserOtherData::SeeTheDayOfSpins()
{
    // The later moment stays, so that a move to a western zone does not take the day back.
    _rouletteDayTime = std::max(_rouletteDayTime, TimeHelper::GetCurrentTime(true));
}

void UserOtherData::AddPiggyBackCount()
{
    // The cap is that of the last step, whatever step the bank is on; further additions leave the
    // count there.
    piggyBankCount = std::min(SaturatingAdd(piggyBankCount, 1), int(GetMaxPiggyBankAmount()));
    SaveOtherData();
}

void UserOtherData::PiggyBankStepUp()
{
    piggyBankCount = 0;
    // The step goes from 0 to 1 to 2 and stays at 2, while the count begins again from zero each
    // time.
    piggyBankStep = std::min(SaturatingAdd(piggyBankStep, 1), LastPiggyBankStep);
    SaveOtherData();
}

float UserOtherData::GetMaxPiggyBankAmount()
{
    return GameConfig::Const_Cat_Bank_Step3_Max();
}

float UserOtherData::GetMinReceivePiggyBankAmount()
{
    return GameConfig::Const_Cat_Bank_Step1_Max();
}

int UserOtherData::ADCostumeBankCount() const
{
    // Only the reading is full; the saved count keeps its own value.
    return UserData::Instance().GetItem(GameConfig::RemoveRewardADIndex) > 0 ? FullCostumeBank() : _adCostumeBankCount;
}

void UserOtherData::AddADCostumeCount(int count)
{
    _adCostumeBankCount = std::min(SaturatingAdd(_adCostumeBankCount, count), FullCostumeBank());
    SaveOtherData();
}

// A reward counts as taken on the day its cycle began in, if that reads later than now: so a zone moved east, which
// begins a cycle early, and back again waits for the day that has begun, as the other daily features do.
void UserOtherData::OnGetADCostumeReward()
{
    _adCostumeBankGetTime = std::max(_adCostumeBankGetTime, TimeHelper::GetCurrentTime(true));
    isADCostumeBankReceived = true;
    SaveOtherData();
}

DateTime UserOtherData::ADCostumeBankGetTime() const
{
    return NoLaterThanNow(_adCostumeBankGetTime);
}

double UserOtherData::GetADCostumeRemainTime() const
{
    return SecondsUntil(UserTimeData::NextMonday(ADCostumeBankGetTime()));
}

double UserOtherData::GetADGemRemainTime() const
{
    // One second before midnight: a reward taken at 15:00 and asked about at 21:00 the same day
    // leaves 10799 seconds.
    return SecondsUntil(NextMidnight(ADCostumeBankGetTime()).AddSeconds(-1));
}

double UserOtherData::ADCostumeBankWaitLeft() const
{
    return ChangeADRewardDay() ? GetADGemRemainTime() : GetADCostumeRemainTime();
}

void UserOtherData::TryRefreshADCostumeBank()
{
    // Goes by the wait until Monday, whichever way the bank pays. RefreshADCostumeBank itself
    // checks no wait, so a caller that uses it directly must know that the cycle is over.
    if (isADCostumeBankReceived && GetADCostumeRemainTime() <= 0) {
        RefreshADCostumeBank();
    }
}

void UserOtherData::RefreshADCostumeBank()
{
    // The offers go round as 0, 1, 2 and 0 again; an index past the last one also returns to 0.
    adCostumeBankClothIndex = adCostumeBankClothIndex < BankCostumeCount - 1 ? adCostumeBankClothIndex + 1 : 0;
    _adCostumeBankCount = 0;
    isADCostumeBankReceived = false;
    _adCostumeBankGetTime = TimeHelper::GetCurrentTime(true); // When this cycle began, until its reward is taken.
    SaveOtherData();
}

std::array<int, 3> UserOtherData::GetADCostumeBankClothIndexes()
{
    // There must be as many entries as BankCostumeCount, which bounds the saved index.
    return {int(GameConfig::Const_ADBank_Cloth_Id1()), int(GameConfig::Const_ADBank_Cloth_Id2()),
            int(GameConfig::Const_ADBank_Cloth_Id3())};
}

bool UserOtherData::ChangeADRewardDay()
{
    const DateTime paysGemsSince(2023, 9, 18);
    // Compared with local time, so the change comes at each player's own midnight.
    return TimeHelper::GetCurrentDateTime() > paysGemsSince;
}

void UserOtherData::OnPurchaseMembership()
{
    isMembershipPurchased = true;
    SaveOtherData();
}

bool UserOtherData::IsDailyMembershipAvaliable() const
{
    return isMembershipPurchased && IsDayOver(dailyMembershipReceivedTime);
}

void UserOtherData::OnDailyMembershipReceived()
{
    // Does not ask whether a reward is due; that is for the caller, through
    // IsDailyMembershipAvaliable.
    dailyMembershipReceivedTime = TimeHelper::GetCurrentTime(true);
    SaveOtherData();
}

double UserOtherData::RefreshDailyStoreStack()
{
    // The stamp and the clearing go together: with the stamp alone yesterday's items would stay,
    // and without it every call would empty the store.
    if (IsDayOver(_lastDailyStoreTime)) {
        _lastDailyStoreTime = TimeHelper::GetCurrentTime(true);
        ClearBuyDailyItem();
    }
    SaveOtherData();
    // Counted from now, not from the last change, so it drops below zero in the last two seconds
    // of a day: at 23:59:59 it is -1.
    return SecondsUntil(DailyStoreChange(TimeHelper::GetCurrentDateTime()));
}

double UserOtherData::DailyStoreWaitLeft() const
{
    // With the last change on an earlier day this is negative, which means that the store is due
    // to change.
    return SecondsUntil(DailyStoreChange(NoLaterThanNow(_lastDailyStoreTime)));
}

void UserOtherData::SaveBuyDailyItem(IdMap<bool> items)
{
    dailyStoreItem = std::move(items);
    SaveOtherData();
}

void UserOtherData::SaveLookBookReward(int itemId)
{
    // A reward that is already in the list changes nothing and causes no save.
    if (lookBookRewardList.try_emplace(itemId, true).second) {
        SaveOtherData();
    }
}

void UserOtherData::AddLoginCount()
{
    loginCount = SaturatingAdd(loginCount, 1);
    SaveOtherData();
}

void UserOtherData::SaveGuardFreeCount(int count)
{
    // Takes the new total, not an amount to add.
    adGuardFree = count;
    SaveOtherData();
}

} // namespace fizz
