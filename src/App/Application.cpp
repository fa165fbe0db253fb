#include "App/Application.h"

#include "App/MainScene.h"
#include "App/Registries.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Render/SpriteLibrary.h"
#include "Engine/Scene/Scene.h"

namespace fizz {

Application::Application(const ApplicationOptions& options)
    : _engine({.seed = options.seed, .isLockstep = options.isDriven, .dataFolder = options.dataFolder})
{
    if (!_engine.assets().Exists(SpriteLibrary::IndexAddress)) {
        throw std::runtime_error("The game's content is missing from " + _engine.assets().Folder().string());
    }
    if (!options.settingsFile.empty() && !std::filesystem::is_regular_file(options.settingsFile)) {
        throw std::runtime_error("There is no settings file at " + options.settingsFile.string());
    }
    if (options.isDriven) {
        _engine.clock().SetCalendar(options.calendarStart.value_or(_engine.clock().LocalNow()));
    }

    // TODO(services): read the settings, with options.settingsFile, and start the local services.
    RegisterAssets();
    Instantiate(BuildMainScene, _engine.scene().root());
}

} // namespace fizz
