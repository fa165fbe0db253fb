#pragma once

#include "Engine/Engine.h"

#include <optional>

namespace fizz {

struct ApplicationOptions {
    std::filesystem::path dataFolder;

    // Overrides the shipped settings. Without one, the player's own file is read when there is one.
    std::filesystem::path settingsFile;

    uint64_t seed = 0;

    // A driven run repeats step for step: its calendar moves with the steps, from `calendarStart` or else from now.
    bool isDriven = false;
    std::optional<Clock::LocalTime> calendarStart;
    // The zone of a driven calendar, by its offset from universal time: without one, the machine's for a calendar that
    // starts now, and none for one that starts at `calendarStart`, so that a run from a given moment repeats anywhere.
    std::optional<std::chrono::seconds> utcOffset;
};

// One run of the game, put together and ready for its first step. The program shows it in a window, the driver steps
// it without one; either ends it with Engine::Quit.
class Application {
public:
    // Throws, with one line fit for the player, when the content, the settings or the save cannot be used.
    explicit Application(const ApplicationOptions& options);

    Engine& engine() { return _engine; }

private:
    // What the process is told before the engine writes anything: a write past the limit that the system sets on the
    // size of a file fails with the system's reason, as one on a full disk does, and the player is told it, where the
    // system would end the program on the spot and without a word.
    struct Process {
        Process();
    };

    Process _process;
    Engine _engine;
};

} // namespace fizz
