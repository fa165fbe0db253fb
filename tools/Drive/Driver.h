#pragma once

#include "App/Application.h"
#include "Drive/Commands.h"
#include "Engine/Base/Json.h"
#include "Engine/Base/Log.h"

#include <iosfwd>

namespace fizz {
class Renderer;
class Window;
} // namespace fizz

namespace fizz::drive {

class Bot;

// Runs the real game without a window, as fast as it can, by commands. A play test makes one, runs commands and looks
// at the game between them:
//
//     Driver driver;
//     driver.Run("tap Menu");
//     EXPECT_EQ(driver.State()["popups"], ...);
class Driver {
public:
    // Without a data folder the run gets a fresh one, which goes with the driver.
    explicit Driver(ApplicationOptions options = {});
    ~Driver();

    Engine& engine() { return _application.engine(); }

    const Commands& commands() const { return _commands; }

    // Runs one line of a script, and returns what it reported. Throws CommandError when it fails.
    std::vector<Json> Run(std::string_view line);

    // Runs a script until it ends or the game quits, and throws CommandError, naming the line, at the first failure.
    void RunScript(std::istream& script);

    // The ordinary quit, which says whether everything was saved. A driver that goes without it leaves the save as a
    // crash would.
    bool Quit() { return engine().Quit(); }

    // Ends the process on the spot.
    [[noreturn]] void Kill();

    // Stepping, which stops when the game asks to quit. StepUntil says whether the condition came to hold in time.
    void Step(int64_t count = 1);
    void StepFor(double seconds);
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, double seconds);

    // A finger, at screen points. Each ends with the step that delivers its release.
    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to, double seconds);

    // The one bot of the run, which remembers from one play to the next how long it has been getting nowhere.
    Bot& bot();

    // Draws off screen at that size. It is good until one of another size is asked for.
    Renderer& RendererFor(Vec2 size);

    // Reports.
    void Report(const Json& report);
    std::function<void(const Json&)> onReport;
    Json State();

    // How many errors the game has logged.
    int ErrorCount() const { return _errorCount; }

private:
    struct ScratchFolder {
        explicit ScratchFolder(bool isWanted);
        ~ScratchFolder() { Remove(); }
        void Remove() const;

        std::filesystem::path path;
    };

    const Commands _commands = Commands::All();
    int _errorCount = 0;
    log::Listener _errorCounter;
    ScratchFolder _scratch;
    Application _application;
    std::vector<Json> _reports;
    std::unique_ptr<Bot> _bot;
    std::unique_ptr<Window> _window;
    std::unique_ptr<Renderer> _renderer;
};

} // namespace fizz::drive
