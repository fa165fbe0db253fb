#include "Drive/Driver.h"
#include "Engine/Scene/Scene.h"

#include <unistd.h>

#include <fstream>

// Time, the life cycle, and looking at the run as a whole.
namespace fizz::drive {
namespace {

// away SECONDS: pause, move the calendar that far (back, when negative, as a player who sets the clock back), resume.
void Away(Driver& driver, Arguments& arguments)
{
    const std::chrono::duration<double> absence(arguments.Seconds(true));
    Engine& engine = driver.engine();
    engine.Pause();
    engine.clock().SetCalendar(engine.clock().LocalNow() + std::chrono::round<std::chrono::microseconds>(absence));
    engine.Resume();
}

// zone HOURS: the calendar's zone is that many hours ahead of universal time from now on (behind, when negative).
void Zone(Driver& driver, Arguments& arguments)
{
    const std::chrono::duration<double, std::ratio<3600>> offset(arguments.Number());
    driver.engine().clock().SetUtcOffset(std::chrono::round<std::chrono::seconds>(offset));
}

// expect FIELD VALUE: fails unless that field of the state is that JSON value.
void Expect(Driver& driver, Arguments& arguments)
{
    const std::string field = arguments.Word();
    const Json expected = Json::Parse(arguments.Rest());
    if (const Json actual = driver.State()[field]; actual != expected) {
        throw CommandError(fmt::format("{} is {}", field, actual.ToString()));
    }
}

int64_t ResidentMegabytes()
{
    int64_t totalPages = 0;
    int64_t residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE) / (1024 * 1024);
}

void SetEngineFields(Driver& driver, Json& state)
{
    state.Set("step", driver.engine().clock().Step());
    state.Set("nodes", driver.engine().scene().NodeCount());
    state.Set("errors", driver.ErrorCount());
    state.Set("rss_mb", ResidentMegabytes());
}

} // namespace

void AddRunCommands(Commands& commands)
{
    commands.byName["wait"] = [](Driver& driver, Arguments& arguments) { driver.StepFor(arguments.Seconds()); };
    commands.byName["away"] = Away;
    commands.byName["zone"] = Zone;
    commands.byName["kill"] = [](Driver& driver, Arguments&) { driver.Kill(); };
    commands.byName["state"] = [](Driver& driver, Arguments&) { driver.Report(driver.State()); };
    commands.byName["expect"] = Expect;
    commands.stateFields.push_back(SetEngineFields);
}

} // namespace fizz::drive
