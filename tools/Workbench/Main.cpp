/*
 * Checks the scene name against the known scenes, boots the game and runs its loop with that scene
 * on top, exiting with 2 for bad arguments, 1 for an exception and 0 otherwise.
 */
#include "App/Application.h"
#include "Engine/Loop/MainLoop.h"
#include "Engine/Render/Window.h"
#include "Workbench/Workbench.h"

#include <fmt/format.h>

int main(int argc, char** argv)
{
    using namespace fizz;

    const std::string_view scene = argc == 3 ? argv[1] : "";
    if (!workbench::Scenes().contains(scene)) {
        fmt::print(stderr, "Usage: fizz-workbench animations|sdk|grid DATA_FOLDER\n");
        return 2;
    }
    try {
        Application application({.dataFolder = argv[2], .seed = Random::FreshSeed()});
        // Only starts a routine; the scene is built later, once loading has completed.
        workbench::Open(scene);
        Window window("Fizz workbench");
        RunMainLoop(application.engine(), window);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "fizz-workbench: {}\n", error.what());
        return 1;
    }
}
