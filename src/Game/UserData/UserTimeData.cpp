#include "Game/UserData/UserTimeData.h"

#include "Game/Core/TimeHelper.h"
#include "Game/UserData/SavedFields.h"

namespace fizz {
namespace {

constexpr int DayBeginsAtHour = 6;
constexpr int DaysInWeek = 7;

} // namespace

SavedFields UserTimeData::Fields()
{
    SavedFields fields("UserTime");
    fields.Add(recentAccessTime, "recentAccessTime", {1, "recentAccessTime"});
    fields.Add(_adHistoryData, "_adHistoryData", {2, "adHistoryData"});
    fields.Add(dayReferenceTime, "dayReferenceTime", {4, "dayReferenceTime"});
    fields.Add(weeklyReferenceTime, "weeklyReferenceTime", {3, "weeklyReferenceTime"});
    return fields;
}

void UserTimeData::SaveTimeData()
{
    Fields().Save();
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

void UserTimeData::SetRecentAccessTime()
{
    recentAccessTime = TimeHelper::GetCurrentTime(true);
    SaveTimeData();
}

void UserTimeData::SetADHistory(int adIndex)
{
    _adHistoryData[adIndex] = TimeHelper::GetCurrentTime(true);
    SaveTimeData();
}

void UserTimeData::RemoveADHistory(int adIndex)
{
    _adHistoryData.erase(adIndex);
    SaveTimeData();
}

void UserTimeData::SetLocalADHistory(int adIndex)
{
    _localADHistoryData[adIndex] = TimeHelper::GetCurrentTime(true);
}

void UserTimeData::EndHire(int npcIndex)
{
    if (IsHired(npcIndex) && --_hiredStaff[npcIndex] <= 0) {
        _hiredStaff.erase(npcIndex);
    }
}

void UserTimeData::SetDayReferenceTime()
{
    dayReferenceTime = TimeHelper::GetCurrentDateTime().Date().AddDays(1).AddHours(DayBeginsAtHour).Ticks();
    SaveTimeData();
}

void UserTimeData::SetWeeklyReferenceTime()
{
    weeklyReferenceTime = NextMonday(TimeHelper::GetCurrentDateTime()).AddHours(DayBeginsAtHour).Ticks();
    SaveTimeData();
}

DateTime UserTimeData::NextMonday(DateTime time)
{
    const int daysSinceMonday = (int(time.DayOfWeek()) - int(DayOfWeek::Monday) + DaysInWeek) % DaysInWeek;
    return time.Date().AddDays(DaysInWeek - daysSinceMonday);
}

bool UserTimeData::IsDayChanged()
{
    if (recentAccessTime <= 0) {
        SetDayReferenceTime();
        return false;
    }
    const DateTime now = TimeHelper::GetCurrentDateTime();
    // Further ahead than a day can be: the clock has been set back, and the next day begins on its calendar.
    if (DayReferenceDateTime() > now.AddDays(1)) {
        SetDayReferenceTime();
        return false;
    }
    if (now < DayReferenceDateTime()) {
        return false;
    }
    TimeHelper::ResetTestTime();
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
    const DateTime now = TimeHelper::GetCurrentDateTime();
    if (WeeklyReferenceDateTime() > now.AddDays(DaysInWeek)) {
        SetWeeklyReferenceTime();
        return false;
    }
    if (now < WeeklyReferenceDateTime()) {
        return false;
    }
    TimeHelper::ResetTestTime();
    SetWeeklyReferenceTime();
    weeklyChangeCallback();
    return true;
}

} // namespace fizz
