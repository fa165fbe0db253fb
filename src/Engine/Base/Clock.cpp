#include "Engine/Base/Clock.h"

#include <ctime>

namespace fizz {

using namespace std::chrono;

void Clock::Advance()
{
    ++_step;
    _delta = StepSeconds * timeScale;
    _gameTime += double(timeScale) / 60;
}

Clock::LocalTime Clock::LocalNow() const
{
    if (_calendarStart) {
        return *_calendarStart + Elapsed();
    }
    return LocalTime(duration_cast<microseconds>(system_clock::now().time_since_epoch())) + UtcOffset();
}

seconds Clock::UtcOffset() const
{
    if (_calendarStart) {
        return 0s;
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return seconds(local.tm_gmtoff);
}

DateTime Clock::ToLocal(DateTime universal) const
{
    if (_calendarStart) {
        return universal;
    }
    const std::time_t moment = (universal - DateTime::UnixEpoch()).Ticks() / TimeSpan::TicksPerSecond;
    std::tm local{};
    localtime_r(&moment, &local);
    return universal.AddSeconds(double(local.tm_gmtoff));
}

void Clock::SetCalendar(DateTime now)
{
    const DateTime::Duration sinceEpoch((now - DateTime::UnixEpoch()).Ticks());
    SetCalendar(LocalTime(std::chrono::floor<LocalTime::duration>(sinceEpoch)));
}

void Clock::SetCalendar(LocalTime now)
{
    _calendarStart = now - Elapsed();
}

microseconds Clock::Elapsed() const
{
    return microseconds(_step * 1'000'000 / 60);
}

} // namespace fizz
