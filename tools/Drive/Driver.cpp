/*
 * Owns one windowless run of the game and moves it on in fixed steps. Run looks up the first word
 * of a line in the command table and hands the command this driver. The command then steps the
 * engine, plays a finger through Input or calls Report, and Run returns the reports collected.
 * RunScript feeds lines to Run, and an error listener counts logged errors for the exit status.
 */
#include "Drive/Driver.h"

#include "Drive/Bot/Bot.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Window.h"
#include "Engine/Storage/Store.h"

#include <cmath>
#include <cstdlib>
#include <istream>
#include <utility>

namespace fizz::drive {
namespace {

// A finger is down for a few steps even in the quickest tap, and takes a few to travel.
constexpr int TapSteps = 2;
constexpr int TravelSteps = 4;

int64_t StepsIn(double seconds)
{
    // The rate is rounded first, so that a step length with no exact binary value cannot shift the
    // count: with steps of a sixtieth, 0.5 seconds gives 30.
    return std::llround(seconds * std::round(1 / StepSeconds));
}

ApplicationOptions Driven(ApplicationOptions options, const std::filesystem::path& scratchFolder)
{
    options.isDriven = true;
    if (options.dataFolder.empty()) {
        options.dataFolder = scratchFolder;
    }
    return options;
}

} // namespace

Driver::ScratchFolder::ScratchFolder(bool isWanted)
{
    if (isWanted) {
        std::string pattern = std::filesystem::temp_directory_path() / "fizz-drive-XXXXXX";
        // mkdtemp writes the real name over the X's, so the pattern must be writable. The path is
        // set only on success, and an empty path makes Remove do nothing.
        if (!mkdtemp(pattern.data())) {
            throw std::runtime_error("Cannot make a temporary folder");
        }
        path = pattern;
    }
}

void Driver::ScratchFolder::Remove() const
{
    if (std::error_code ignored; !path.empty()) {
        std::filesystem::remove_all(path, ignored);
    }
}

// Members start in the order of their declaration: the listener before the application, so that
// errors at startup count, and the scratch folder before the options are moved away. They end in
// reverse, so the folder outlasts the application.
Driver::Driver(ApplicationOptions options)
    : _errorCounter([this](log::Level level, std::string_view) { _errorCount += level == log::Level::Error; }),
      _scratch(options.dataFolder.empty()),
      _application(Driven(std::move(options), _scratch.path))
{
}

Driver::~Driver() = default;

std::vector<Json> Driver::Run(std::string_view line)
{
    Arguments arguments(line);
    if (arguments.IsEmpty()) {
        return {};
    }
    const std::string name = arguments.Word();
    const auto command = _commands.byName.find(name);
    if (command == _commands.byName.end()) {
        throw CommandError(fmt::format("there is no command \"{}\"", name));
    }
    // A command that threw may have left reports behind.
    _reports.clear();
    command->second(*this, arguments);
    arguments.End();
    return std::exchange(_reports, {});
}

void Driver::RunScript(std::istream& script)
{
    std::string line;
    for (int number = 1; !engine().IsQuitRequested() && std::getline(script, line); ++number) {
        try {
            Run(line);
        } catch (const std::exception& error) {
            throw CommandError(fmt::format("line {} ({}): {}", number, line, error.what()));
        }
    }
}

void Driver::Kill()
{
    // A write that the last step handed out belongs to that step, as if it had waited for it, so that a killed run
    // leaves the same save every time.
    engine().store().WaitForWriter();
    // _Exit runs no destructors, so the folder must be removed by hand.
    _scratch.Remove();
    std::_Exit(_errorCount > 0 ? EXIT_FAILURE : EXIT_SUCCESS);
}

void Driver::Step(int64_t count)
{
    for (; count > 0 && !engine().IsQuitRequested(); --count) {
        engine().Step();
    }
}

void Driver::StepFor(double seconds)
{
    Step(StepsIn(seconds));
}

bool Driver::StepUntil(const std::function<bool()>& condition, double seconds)
{
    // The condition is tested before the first step and again after the last, so zero seconds
    // still tests it once.
    for (int64_t left = StepsIn(seconds); !condition(); --left) {
        if (left <= 0 || engine().IsQuitRequested()) {
            return false;
        }
        Step();
    }
    return true;
}

void Driver::Tap(Vec2 point)
{
    Input::Get().Press(point);
    Step(TapSteps);
    Input::Get().Release(point);
    Step();
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds)
{
    Input::Get().Press(from);
    Step();
    for (int i = 1; i <= TravelSteps; ++i) {
        // The finger passes 1/4, 1/2 and 3/4 of the way and then arrives, and StepFor rests it
        // there before the release.
        Input::Get().Move(Lerp(from, to, float(i) / TravelSteps));
        Step();
    }
    StepFor(seconds);
    Input::Get().Release(to);
    Step();
}

Bot& Driver::bot()
{
    if (!_bot) {
        _bot = std::make_unique<Bot>(*this);
    }
    return *_bot;
}

Renderer& Driver::RendererFor(Vec2 size)
{
    if (!_renderer || _window->PixelSize() != size) {
        // The renderer refers to the window, so it must go first.
        _renderer.reset();
        _window.reset();
        _window = std::make_unique<Window>(size);
        _renderer = std::make_unique<Renderer>(*_window);
    }
    return *_renderer;
}

void Driver::Report(const Json& report)
{
    _reports.push_back(report);
    if (onReport) {
        onReport(report);
    }
}

Json Driver::State()
{
    Json state;
    for (const auto& setFields : _commands.stateFields) {
        setFields(*this, state);
    }
    return state;
}

} // namespace fizz::drive
