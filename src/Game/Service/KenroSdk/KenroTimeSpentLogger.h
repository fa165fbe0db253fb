#pragma once

// Reports every minute of play, counted over all runs.
namespace fizz::KenroTimeSpentLogger {

// Goes on with the minute that was running when the last report was sent.
void Initialize();

} // namespace fizz::KenroTimeSpentLogger
