/*
 * Runs the game on the calling thread. Each pass pumps window events, asks the pacer how many
 * engine steps the elapsed wall time is worth, runs them, then draws and presents once. With no
 * step due it sleeps instead of drawing.
 */
#include "Engine/Loop/MainLoop.h"

#include "Engine/Engine.h"
#include "Engine/Loop/EventPump.h"
#include "Engine/Loop/FramePacer.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Window.h"

#include <thread>
#include <utility>

namespace fizz {
namespace {

using Seconds = std::chrono::duration<double>;
using WallClock = std::chrono::steady_clock;

// How long a signal may go unnoticed while the window is minimised.
constexpr std::chrono::milliseconds IdlePatience{250};

void RunFrames(Engine& engine, Window& window)
{
    EventPump events(window);
    Renderer renderer(window);
    FramePacer pacer;
    for (auto lastFrame = WallClock::now(); !engine.IsQuitRequested();) {
        if (engine.IsPaused()) {
            events.Run(IdlePatience);
            // Restarting the clock keeps idle time out of the next interval; otherwise the first
            // frame after a pause would hand the pacer the whole pause.
            lastFrame = WallClock::now();
            continue;
        }
        events.Run();
        const auto now = WallClock::now();
        const int steps = pacer.StepsFor(Seconds(now - std::exchange(lastFrame, now)).count());
        if (steps == 0) {
            std::this_thread::sleep_for(Seconds(pacer.SecondsToNextStep()));
            continue;
        }
        // A step may itself pause or quit the engine, so both are checked before each one.
        for (int i = 0; i < steps && !engine.IsPaused() && !engine.IsQuitRequested(); ++i) {
            engine.Step();
        }
        renderer.Draw();
        window.Present();
    }
}

} // namespace

bool RunMainLoop(Engine& engine, Window& window)
{
    try {
        RunFrames(engine, window);
    } catch (...) {
        // A graphics device that fails must not cost the player any progress.
        engine.Quit();
        throw;
    }
    return engine.Quit();
}

} // namespace fizz
