#pragma once

namespace fizz {

// Turns the time that passes between frames into whole steps.
class FramePacer {
public:
    // What is still owed after that many steps in one frame is forgotten.
    static constexpr int MostSteps = 5;

    // How many steps a frame runs that comes this long after the last one.
    int StepsFor(double seconds);

    // After a frame without a step: how long it is until the next one is due.
    double SecondsToNextStep() const;

private:
    // In steps; below 0 when the game is ahead of the clock.
    double _owed = 0;
};

} // namespace fizz
