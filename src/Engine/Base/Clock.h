#pragma once

#include "Engine/Base/DateTime.h"

#include <chrono>
#include <cstdint>
#include <optional>

namespace fizz {

// Logic runs in fixed steps of this length, whatever the display does.
inline constexpr float StepSeconds = 1.f / 60;

// Which clock a tween, an animation or a wait follows. Game time is scaled and can stand still; real time cannot.
enum class TimeBase { Game, Real };

// Game time and real time, both counted in steps, and the calendar.
class Clock {
public:
    using LocalTime = std::chrono::local_time<std::chrono::microseconds>;

    // How fast game time runs against real time; 0 stops it.
    float timeScale = 1;

    // The number of the running step, from 1; between steps, that of the last one.
    int64_t Step() const { return _step; }

    // Seconds since the start.
    double Time(TimeBase base = TimeBase::Game) const { return base == TimeBase::Game ? _gameTime : RealTime(); }
    double RealTime() const { return double(_step) / 60; }

    // How far the running step has moved the clock.
    float Delta(TimeBase base = TimeBase::Game) const { return base == TimeBase::Game ? _delta : StepSeconds; }

    void Advance();

    // The calendar: the machine's, which follows its zone (TZ), or after SetCalendar one that moves with the steps,
    // in a zone of a fixed offset (none, unless SetUtcOffset gives one). A length that runs across a quit is measured
    // in universal time, which no zone and no summer time moves; a question of the calendar is asked in local time.
    LocalTime LocalNow() const;
    DateTime Now() const { return DateTime(LocalNow()); }
    DateTime UtcNow() const;
    std::chrono::seconds UtcOffset() const;
    // What this calendar read at a moment of universal time, by the offset that its zone had then; and back. A
    // reading that the zone skips or shows twice (as summer time begins or ends) takes the offset before the change.
    DateTime ToLocal(DateTime universal) const;
    DateTime ToUniversal(DateTime local) const;
    // Sets the local reading; universal time follows by the zone's offset.
    void SetCalendar(LocalTime now);
    void SetCalendar(DateTime now);
    // For a driven calendar, before SetCalendar or after: the zone that it is in from now on. Universal time goes on,
    // the local reading moves, as after a journey or when summer time begins.
    void SetUtcOffset(std::chrono::seconds offset);

private:
    std::chrono::microseconds Elapsed() const;

    int64_t _step = 0;
    double _gameTime = 0;
    float _delta = 0;
    // A driven calendar: the universal moment of step 0, and its zone.
    std::optional<std::chrono::sys_time<std::chrono::microseconds>> _calendarStart;
    std::chrono::seconds _drivenOffset{0};
};

} // namespace fizz
