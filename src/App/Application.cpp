#include "App/Application.h"

#include "App/MainScene.h"
#include "App/Registries.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Render/SpriteLibrary.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Storage/Store.h"
#include "Game/Core/GameConfig.h"
#include "Game/Core/GameUtil.h"
#include "Game/Shop/Templates/AdTemplates.h"
#include "Game/Table/ConfigTables.h"
#include "Game/Table/Tables.h"
#include "Game/Text/Loading.h"
#include "Platform/Local/LocalServices.h"

#include <csignal>

namespace fizz {
namespace {

// The game's words for why the store refused the start; only the system's reason stays as the system gives it.
std::string Reason(const StoreRefusal& refusal, Language language)
{
    const auto words = [language](int text) { return GameUtil::GetDes(text, language); };
    const bool isFolder = refusal.file.empty();
    switch (refusal.kind) {
    case StoreRefusal::Kind::NotAFolder:
        return words(Text::SaveIsAFile);
    case StoreRefusal::Kind::Unreadable:
        return isFolder ? Format(words(Text::SaveFolderUnreadable), refusal.cause)
                        : Format(words(Text::SaveFileUnreadable), refusal.file, refusal.cause);
    case StoreRefusal::Kind::Unwritable:
        return isFolder ? Format(words(Text::SaveFolderUnwritable), refusal.cause)
                        : Format(words(Text::SaveFileUnwritable), refusal.file, refusal.cause);
    case StoreRefusal::Kind::Held:
        return Format(words(Text::SaveFileHeld), refusal.file);
    case StoreRefusal::Kind::Taken: // Which has a text of its own.
    case StoreRefusal::Kind::Stopped:
        break;
    }
    return refusal.cause;
}

// The boot's own way to the saved language, over the files as they are: another game may be using them, or this one
// could not. Where even that fails, the store's own words do.
std::string InSavedLanguage(const StoreRefusal& refusal)
{
    try {
        const Engine engine({.dataFolder = refusal.folder, .isSaveOnlyRead = true});
        Tables::ReadAhead<StringTable>();
        const Language language = GameConfig::GetCurrentLanguage();
        const std::string folder = refusal.folder.string();
        if (refusal.kind == StoreRefusal::Kind::Taken) {
            return Format(GameUtil::GetDes(Text::SaveTaken, language), folder);
        }
        return Format(GameUtil::GetDes(Text::SaveUnusable, language), folder, Reason(refusal, language));
    } catch (const std::exception&) {
        return refusal.what();
    }
}

} // namespace

Application::Process::Process()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

Application::Application(const ApplicationOptions& options)
try
    : _engine({.seed = options.seed,
               .isLockstep = options.isDriven,
               .dataFolder = options.dataFolder,
               .filesBesideSave = {LocalDatabase::StartFiles.begin(), LocalDatabase::StartFiles.end()}}) {
    // The player's record is read at the end of the boot, and what it holds damaged is mended from the good copy: a
    // run that stops before then leaves that copy as it found it.
    if (!options.dataFolder.empty()) {
        _engine.store().HoldGoodCopy();
    }
    if (!_engine.assets().Exists(SpriteLibrary::IndexAddress)) {
        throw std::runtime_error("The game's content is missing from " + _engine.assets().Folder().string());
    }
    if (options.isDriven) {
        const Clock::LocalTime start = options.calendarStart.value_or(_engine.clock().LocalNow());
        const std::chrono::seconds machineOffset =
            options.calendarStart ? std::chrono::seconds(0) : _engine.clock().UtcOffset();
        _engine.clock().SetUtcOffset(options.utcOffset.value_or(machineOffset));
        _engine.clock().SetCalendar(start);
    }

    const Launcher launcher = options.isDriven ? Launcher() : LaunchOnDesktop;
    LocalServices::Start(Settings::Load(options.settingsFile), launcher).adScreen.presenter = ShowAdPlacard;
    RegisterAssets();
    Instantiate(BuildMainScene, _engine.scene().root());
} catch (const StoreRefusal& refusal) {
    // The engine has gone by now, so that another may read the save.
    throw StoreError(InSavedLanguage(refusal));
}

} // namespace fizz
