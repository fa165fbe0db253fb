/*
 * Both game time and a driven calendar advance only through the step counter, while an undriven
 * calendar asks the system clock and the machine's zone at each call. A driven calendar is stored
 * as the universal moment of step 0 plus a fixed offset, and readings are derived from these and
 * the elapsed steps.
 */
#include "Engine/Base/Clock.h"

#include <ctime>

namespace fizz {

using namespace std::chrono;

void Clock::Advance()
{
    ++_step;
    _delta = StepSeconds * timeScale;
    // Summed in double rather than from the float delta, which would let rounding errors build up
    // over a long run.
    _gameTime += double(timeScale) / 60;
}

namespace {

seconds MachineOffsetAt(std::time_t moment)
{
    std::tm local{};
    localtime_r(&moment, &local);
    return seconds(local.tm_gmtoff);
}

std::time_t UnixSeconds(DateTime time)
{
    return (time - DateTime::UnixEpoch()).Ticks() / TimeSpan::TicksPerSecond;
}

} // namespace

Clock::LocalTime Clock::LocalNow() const
{
    const sys_time<microseconds> universal =
        _calendarStart ? *_calendarStart + Elapsed() : floor<microseconds>(system_clock::now());
    return LocalTime((universal + UtcOffset()).time_since_epoch());
}

DateTime Clock::UtcNow() const
{
    return DateTime(_calendarStart ? *_calendarStart + Elapsed() : floor<microseconds>(system_clock::now()));
}

seconds Clock::UtcOffset() const
{
    return _calendarStart ? _drivenOffset : MachineOffsetAt(std::time(nullptr));
}

DateTime Clock::ToLocal(DateTime universal) const
{
    // The machine's offset is looked up for the moment being converted, not for now, so a winter
    // date keeps winter time when asked about in summer.
    const seconds offset = _calendarStart ? _drivenOffset : MachineOffsetAt(UnixSeconds(universal));
    return universal.AddSeconds(double(offset.count()));
}

DateTime Clock::ToUniversal(DateTime local) const
{
    if (_calendarStart) {
        return local.AddSeconds(-double(_drivenOffset.count()));
    }
    // A zone changes its offset once in a day at most: the reading is one of the two a day either side.
    const seconds before = MachineOffsetAt(UnixSeconds(local.AddDays(-1)));
    for (const seconds offset : {before, MachineOffsetAt(UnixSeconds(local.AddDays(1)))}) {
        // An offset is right only if the universal time it yields really has that offset. The
        // earlier one is tried first, which settles readings shown twice.
        if (const DateTime universal = local.AddSeconds(-double(offset.count()));
            MachineOffsetAt(UnixSeconds(universal)) == offset) {
            return universal;
        }
    }
    // Reached for a skipped reading. If a zone goes from +1 h to +2 h at 01:00 universal, local
    // 02:30 fails with both offsets, and +1 h gives 01:30 universal.
    return local.AddSeconds(-double(before.count()));
}

void Clock::SetCalendar(DateTime now)
{
    const DateTime::Duration sinceEpoch((now - DateTime::UnixEpoch()).Ticks());
    SetCalendar(LocalTime(std::chrono::floor<LocalTime::duration>(sinceEpoch)));
}

void Clock::SetCalendar(LocalTime now)
{
    // Elapsed time is taken off because readings add it back: set at step 120, the stored moment
    // lies 2 s before the given one.
    _calendarStart = sys_time<microseconds>(now.time_since_epoch() - _drivenOffset) - Elapsed();
}

void Clock::SetUtcOffset(seconds offset)
{
    _drivenOffset = offset;
}

microseconds Clock::Elapsed() const
{
    // Multiplies before dividing, so rounding does not accumulate: step 1 is 16666 and step 60
    // exactly 1000000.
    return microseconds(_step * 1'000'000 / 60);
}

} // namespace fizz
