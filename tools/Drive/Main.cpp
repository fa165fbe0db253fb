/*
 * Turns the command line into ApplicationOptions, opens the script and runs it through a Driver,
 * printing each report as a line on standard output. Errors go to standard error. The exit code is
 * 0 only when the script ran through, the quit saved everything and the game logged no error.
 */
#include "Drive/Driver.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iomanip>
#include <iostream>

namespace {

using namespace fizz;

Clock::LocalTime ParseClock(const std::string& text)
{
    using namespace std::chrono;
    std::tm time{};
    std::istringstream stream(text);
    stream >> std::get_time(&time, "%Y-%m-%dT%H:%M:%S");
    // std::tm counts years from 1900 and months from 0, so March 2025 arrives as 125 and 2.
    const year_month_day date = year(time.tm_year + 1900) / (time.tm_mon + 1) / time.tm_mday;
    // The stream is tested before peek, which can itself set the fail bit at the end of the text.
    // Peek turns down trailing characters, and ok() turns down days such as 30 February.
    if (!stream || stream.peek() != EOF || !date.ok()) {
        throw std::runtime_error("--clock wants a time such as 2025-03-03T12:00:00");
    }
    return local_days(date) + hours(time.tm_hour) + minutes(time.tm_min) + seconds(time.tm_sec);
}

// A script that fails still ends with the ordinary quit. A quit that loses the last changes fails the run too; the
// log has said why.
bool Drive(const ApplicationOptions& options, std::istream& script)
{
    drive::Driver driver(options);
    // std::endl flushes each report, which matters because Driver::Kill ends the process by _Exit,
    // and that need not flush streams.
    driver.onReport = [](const Json& report) { std::cout << report.ToString() << std::endl; };
    bool hasFailed = false;
    try {
        driver.RunScript(script);
    } catch (const drive::CommandError& error) {
        fmt::print(stderr, "fizz-drive: {}\n", error.what());
        hasFailed = true;
    }
    const bool isSaved = driver.Quit();
    // The count is read after Quit, so errors logged while saving fail the run too.
    return !hasFailed && isSaved && driver.ErrorCount() == 0;
}

} // namespace

int main(int argc, char** argv)
{
    ApplicationOptions options;
    std::string clock;
    std::string scriptFile;
    CLI::App commandLine("Runs Fizz without a window, by a script of one command to a line.", "fizz-drive");
    commandLine.add_option("--data-dir", options.dataFolder, "Where the save is kept (default: a temporary folder)");
    commandLine.add_option("--seed", options.seed, "The seed of all that is random (default: 0)");
    commandLine.add_option("--clock", clock, "Where the calendar starts, as 2025-03-03T12:00:00 (default: now)");
    std::optional<double> zone;
    commandLine.add_option("--zone", zone,
                           "The calendar's zone, in hours ahead of universal time (default: the machine's, or 0 with "
                           "--clock)");
    commandLine.add_option("--settings", options.settingsFile, "Settings to use");
    commandLine.add_option("script", scriptFile, "The script (default: standard input)")->check(CLI::ExistingFile);

    try {
        commandLine.parse(argc, argv);
        if (!clock.empty()) {
            options.calendarStart = ParseClock(clock);
        }
        if (zone) {
            // A zone of 5.5 becomes 19800 seconds.
            options.utcOffset = std::chrono::round<std::chrono::seconds>(std::chrono::duration<double>(*zone * 3600));
        }
        // Without a script name this stream fails to open, which is harmless because standard
        // input is used instead.
        std::ifstream file(scriptFile);
        if (!scriptFile.empty() && !file) {
            throw std::runtime_error("Cannot read " + scriptFile);
        }
        return Drive(options, scriptFile.empty() ? std::cin : file) ? 0 : 1;
    } catch (const CLI::Success& request) {
        return commandLine.exit(request);
    } catch (const std::exception& error) {
        fmt::print(stderr, "fizz-drive: {}\n", error.what());
        return 1;
    }
}
