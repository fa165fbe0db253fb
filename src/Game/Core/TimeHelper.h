#pragma once

#include "Engine/Base/DateTime.h"

// The game's one calendar clock, which a developer can shift. Every saved time comes from here: a moment that measures
// a length (the last visit, an advertisement's or a hire's start, an offer's start) in universal time, so that neither
// a journey nor summer time lengthens or shortens it; a question of the calendar (a new day, a new week) in the
// device's local time.
//
// The game's now never goes back. The player's clock may be set back and forward again; until it passes the latest
// moment that the game has seen, now stands there. So a period that has begun (a day, a week, a wait, an absence)
// never begins again, and no moment is passed, or paid for, twice. The record keeps that moment across runs.
namespace fizz::TimeHelper {

// Starts the day and week tests from now, and ends any shift.
void Init();

// Now in local time: the latest moment seen, as the calendar reads it in the zone that it is in now.
DateTime GetCurrentDateTime();

// Local time, in ticks, or else in whole seconds.
int64_t GetCurrentTime(bool isTicks);

// Universal time, in ticks: the clock's, or the latest moment seen when the clock shows an earlier one. It is that
// latest moment as well, which the record keeps.
int64_t GetUniversalTime();

// A moment that the record kept, which now does not go back from. One earlier than the one held changes nothing.
void HoldFrom(int64_t universalTicks);

// A moment of universal time as the local calendar read it then, and back.
DateTime ToLocal(int64_t universalTicks);
int64_t ToUniversal(DateTime local);

// The seconds from a moment (universal ticks) to now, or 0 for a moment later than now (a copy from a clock that was
// ahead); and the seconds left of a wait of `length` seconds from it, which are never more than its length. Neither
// moves the moment.
double SecondsSince(int64_t since);
double WaitLeft(int64_t since, double length);

// Shifts the clock so that it now reads `testTime`, until the shift is reset or a new day or week is noticed.
void SetTestTime(DateTime testTime);
void ResetTestTime();

// Each is true once: when the day's reset hour has passed, and on a Monday when the week's has. Missions and the shop
// do not use these; their days and weeks are kept in the player's record.
bool IsNextDay();
bool IsNextWeek();

// An hour outside 0 to 23 is ignored.
void SetDailyResetTime(int hour);
void SetWeeklyResetTime(int hour);

} // namespace fizz::TimeHelper
