#pragma once

#include "Engine/Base/DateTime.h"

// The game's one calendar clock, which a developer can shift. Every saved time comes from here: a moment that measures
// a length (the last visit, an advertisement's or a hire's start, an offer's start) in universal time, so that neither
// a journey nor summer time lengthens or shortens it; a question of the calendar (a new day, a new week) in the
// device's local time.
namespace fizz::TimeHelper {

// Starts the day and week tests from now, and ends any shift.
void Init();

DateTime GetCurrentDateTime();

// Local time, in ticks, or else in whole seconds.
int64_t GetCurrentTime(bool isTicks);

// Universal time, in ticks.
int64_t GetUniversalTime();

// A moment of universal time as the local calendar read it then, and back.
DateTime ToLocal(int64_t universalTicks);
int64_t ToUniversal(DateTime local);

// A clock set back puts a saved moment later than `now` (both in the same ticks, local or universal). It is moved to
// now, as an offer's start is, so that no wait counted from it is ever longer than its length. True when it moved, for
// the caller to save.
bool HoldToNow(int64_t& moment, int64_t now);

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
