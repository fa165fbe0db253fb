/*
 * Turns the command line into options, builds the game from them and runs it in a window until the
 * main loop returns. Each step relies on the one before: parsing fills the options, the
 * application needs them, and the window and audio come only once the game has been put together.
 * Failures from any of these steps end in the handlers at the bottom, which choose the exit code.
 */
#include "App/Application.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Loop/MainLoop.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/Window.h"
#include "Engine/Storage/Store.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    using namespace fizz;

    ApplicationOptions options{.seed = Random::FreshSeed()};
    CLI::App commandLine("Fizz: a bird runs a mart.", "fizz");
    commandLine.set_version_flag("--version", "Fizz " FIZZ_VERSION);
    commandLine.add_option("--data-dir", options.dataFolder, "Where the save is kept (default: $XDG_DATA_HOME/fizz)")
        ->type_name("DIR");
    commandLine
        .add_option("--settings", options.settingsFile,
                    "Settings to use (default: $XDG_CONFIG_HOME/fizz/settings.toml)")
        ->type_name("FILE");

    try {
        commandLine.parse(argc, argv);
        // Checked after parsing, so that the default gives way to --data-dir.
        if (options.dataFolder.empty()) {
            options.dataFolder = Store::DefaultFolder();
        }
        // Built before the window: a start that throws shows no game window, and the last handler
        // reports it.
        Application application(options);
        Window window("Fizz");
        window.SetIcon(Sprite::Named("App_Icon"));
        application.engine().audio().OpenDevice();
        // The log has said what could not be saved.
        return RunMainLoop(application.engine(), window) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const CLI::Success& request) {
        // Help and version requests arrive as exceptions too. CLI::Success derives from
        // CLI::ParseError, so this handler has to stand first.
        return commandLine.exit(request);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "fizz: {} (see --help)\n", error.what());
        return 2;
    } catch (const std::exception& error) {
        // Started from the desktop, the game has no terminal to tell.
        fmt::print(stderr, "fizz: {}\n", error.what());
        Window::ShowError("Fizz", error.what());
        return 1;
    }
}
