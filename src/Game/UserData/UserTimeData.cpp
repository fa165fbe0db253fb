/*
 * Keeps the player's time stamps, tells when a new game day or week has begun, and counts the time
 * away still owed. A change to a saved field ends in SaveTimeData, which stamps the latest moment
 * seen and writes the list from Fields. HoldTheClock mends the stamps that the clock is held to.
 * Day and week boundaries are local time, the other stamps universal.
 */
#include "Game/UserData/UserTimeData.h"

#include "Engine/Engine.h"
#include "Engine/Storage/Store.h"
#include "Game/Core/GameConfig.h"
#include "Game/Core/TimeHelper.h"
#include "Game/UserData/SavedFields.h"
#include "Game/UserData/SavedNumbers.h"
#include "Game/UserData/UserData.h"

#include <algorithm>

namespace fizz {
namespace {

constexpr int DayBeginsAtHour = 6;
constexpr int DaysInWeek = 7;

} // namespace

// Saving and loading share this list. The hired staff and the local advertisement history are not
// in it, so ForgetUnsaved has to clear them separately.
SavedFields UserTimeData::Fields()
{
    SavedFields fields("UserTime");
    fields.Add(recentAccessTime, "recentAccessTime", {1, "recentAccessTime"});
    fields.Add(_adHistoryData, "_adHistoryData", {2, "adHistoryData"});
    fields.Add(dayReferenceTime, "dayReferenceTime", {4, "dayReferenceTime"});
    fields.Add(weeklyReferenceTime, "weeklyReferenceTime", {3, "weeklyReferenceTime"});
    fields.AddFormMark(_isUniversalTime, "isUniversalTime", {5, "isUniversalTime"}, [this] { StampsToUniversal(); });
    fields.Add(owedOfflineTime, "owedOfflineTime", {6, "owedOfflineTime"});
    fields.Add(latestSeenTime, "latestSeenTime", {7, "latestSeenTime"});
    return fields;
}

// The day and week boundaries are left alone: NextDayStart and NextWeekStart build them in local
// time, and they are compared with the local clock.
void UserTimeData::StampsToUniversal()
{
    const auto toUniversal = [](int64_t& ticks) { ticks = LocalStampToUniversal(ticks); };
    toUniversal(recentAccessTime);
    for (auto entry = _adHistoryData.begin(); entry != _adHistoryData.end(); ++entry) {
        toUniversal(entry.value());
    }
}

void UserTimeData::ClockNumbers(NumberWalk& walk, const UserTimeData& copy)
{
    walk.Add("the latest moment seen", latestSeenTime, copy.latestSeenTime, Moment(true, [] { return 0; }));
    walk.Add("the last access", recentAccessTime, copy.recentAccessTime, Stamp(true));
}

void UserTimeData::HoldTheClock(NumberWalk& walk, const UserTimeData& copy, bool isThisDevices)
{
    ClockNumbers(walk, copy);
    if (isThisDevices) {
        // The later stamp wins, so a record whose latest seen moment is still 0 holds the clock at
        // the last visit. ClockNumbers runs first, or an unmended stamp would be held.
        TimeHelper::HoldFrom(std::max(latestSeenTime, recentAccessTime));
    }
    Engine::Get().store().beforeWrite.ConnectOnce(this, &UserTimeData::KeepLatestSeen);
}

void UserTimeData::Numbers(NumberWalk& walk, const UserTimeData& copy)
{
    ClockNumbers(walk, copy);
    walk.Each("the last use of advertisement", _adHistoryData, copy._adHistoryData, Stamp(true));
    walk.Add("the start of the next day", dayReferenceTime, copy.dayReferenceTime,
             NextStart([] { return NextDayStart().Ticks(); }));
    walk.Add("the start of the next week", weeklyReferenceTime, copy.weeklyReferenceTime,
             NextStart([] { return NextWeekStart().Ticks(); }));
    // The offer would pay the top out at once, for an absence that never was.
    walk.Add("the time away owed", owedOfflineTime, copy.owedOfflineTime, UpTo(TopOfflineTimeCap, 0));
}

void UserTimeData::SaveTimeData()
{
    latestSeenTime = TimeHelper::GetUniversalTime();
    Fields().Save();
}

void UserTimeData::KeepLatestSeen()
{
    if (latestSeenTime != TimeHelper::GetUniversalTime()) {
        SaveTimeData();
    }
}

void UserTimeData::LoadTimeData()
{
    if (!Fields().Load()) {
        SetRecentAccessTime();
        SetWeeklyReferenceTime();
        SetDayReferenceTime();
    }
}

void UserTimeData::ForgetUnsaved()
{
    _localADHistoryData.clear();
    _hiredStaff.clear();
}

DateTime UserTimeData::RecentAccessDateTime() const
{
    return TimeHelper::ToLocal(recentAccessTime);
}

void UserTimeData::SetRecentAccessTime()
{
    recentAccessTime = TimeHelper::GetUniversalTime();
    SaveTimeData();
}

void UserTimeData::OweOfflineTime(int64_t seconds, int64_t cap)
{
    // std::clamp below needs an upper bound no lower than its lower one, so a negative cap becomes
    // 0.
    cap = std::max<int64_t>(cap, 0);
    // Each part within the cap first, so that no sum of them can overflow.
    const int64_t owed = std::min(OwedOfflineTime(), cap);
    // With a cap of 7200, 7000 owed and 500 more seconds, the sum of 7500 is cut to 7200. Negative
    // seconds add nothing.
    owedOfflineTime = std::min(owed + std::clamp<int64_t>(seconds, 0, cap), cap);
    SaveTimeData();
}

int64_t UserTimeData::OfflineTimeCap(int maxTimeBuff)
{
    const float seconds = GameConfig::Time_Offline_Money();
    // The buff is a percentage on top of the base: 50 gives one and a half times the seconds. Zero
    // or less leaves the base as it is.
    return int64_t(maxTimeBuff > 0 ? seconds * float(maxTimeBuff + 100) * 0.01f : seconds);
}

int64_t UserTimeData::TopOfflineTimeCap()
{
    return OfflineTimeCap(UserData::TopBuff(BuffType::OfflineMaxTime));
}

void UserTimeData::PayOfflineTime()
{
    owedOfflineTime = 0;
    SaveTimeData();
}

void UserTimeData::SetADHistory(int adIndex)
{
    _adHistoryData[adIndex] = TimeHelper::GetUniversalTime();
    SaveTimeData();
}

void UserTimeData::RemoveADHistory(int adIndex)
{
    _adHistoryData.erase(adIndex);
    SaveTimeData();
}

void UserTimeData::SetLocalADHistory(int adIndex)
{
    _localADHistoryData[adIndex] = TimeHelper::GetUniversalTime();
}

void UserTimeData::EndHire(int npcIndex)
{
    // Hires are counted per index: with two running, the first end leaves 1 and IsHired stays
    // true. The entry must go at zero, because IsHired only looks for the key.
    if (IsHired(npcIndex) && --_hiredStaff[npcIndex] <= 0) {
        _hiredStaff.erase(npcIndex);
    }
}

void UserTimeData::SetDayReferenceTime()
{
    dayReferenceTime = NextDayStart().Ticks();
    SaveTimeData();
}

void UserTimeData::SetWeeklyReferenceTime()
{
    weeklyReferenceTime = NextWeekStart().Ticks();
    SaveTimeData();
}

DateTime UserTimeData::NextDayStart()
{
    return TimeHelper::GetCurrentDateTime().Date().AddDays(1).AddHours(DayBeginsAtHour);
}

DateTime UserTimeData::NextWeekStart()
{
    return NextMonday(TimeHelper::GetCurrentDateTime()).AddHours(DayBeginsAtHour);
}

DateTime UserTimeData::NextMonday(DateTime time)
{
    // A Wednesday gives 2, so 5 days are added; a Monday gives 0, so a full 7 and never the same
    // day.
    const int daysSinceMonday = (int(time.DayOfWeek()) - int(DayOfWeek::Monday) + DaysInWeek) % DaysInWeek;
    return time.Date().AddDays(DaysInWeek - daysSinceMonday);
}

bool UserTimeData::IsDayChanged()
{
    if (recentAccessTime <= 0) {
        SetDayReferenceTime();
        return false;
    }
    // A clock set back shows a day that has begun already: it begins nothing until it is past the boundary again.
    if (TimeHelper::GetCurrentDateTime() < DayReferenceDateTime()) {
        return false;
    }
    TimeHelper::ResetTestTime();
    // The boundary moves before the callback runs, so a handler that asks again gets false. Three
    // days away report one change, not three.
    SetDayReferenceTime();
    dayChangeCallback();
    return true;
}

bool UserTimeData::IsWeeklyChanged()
{
    if (weeklyReferenceTime <= 0) {
        SetWeeklyReferenceTime();
        return false;
    }
    if (TimeHelper::GetCurrentDateTime() < WeeklyReferenceDateTime()) {
        return false;
    }
    TimeHelper::ResetTestTime();
    // As with the day, the new boundary is in place and saved before the handlers hear of the
    // change.
    SetWeeklyReferenceTime();
    weeklyChangeCallback();
    return true;
}

} // namespace fizz
