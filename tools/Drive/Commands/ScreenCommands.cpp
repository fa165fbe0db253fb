/*
 * Brings the game from its loading screen to a running stage, opens popups by class name, switches
 * the language, shows locked buttons and reports which popups are open. Commands that need loaded
 * game data either wait for it or throw a CommandError.
 */
#include "Drive/Driver.h"
#include "Drive/Reach.h"
#include "Game/Core/GameScene.h"
#include "Game/Table/ConfigTables.h"
#include "Game/UI/Buttons/HUDButton.h"
#include "Game/UI/Hud/UIManager.h"
#include "Game/UI/Popup/PopupManager.h"
#include "Game/UserData/UserData.h"

#include <cxxabi.h>

// Getting past the loading screen, popups, and the language that they speak.
namespace fizz::drive {
namespace {

constexpr double LongestLoading = 60;
constexpr double SettleSeconds = 0.3;

bool HasStageStarted()
{
    const Ref<GameScene> game = GameScene::Instance();
    return game->IsLoadComplete() && !game->IsActiveFullLoading() && !game->IsSwitchingStage();
}

void Start(Driver& driver, Arguments&)
{
    // A tap on the next button need not end the loading, so each round waits for a started stage
    // or another button. LongestLoading limits each of these waits, not the whole command.
    while (!HasStageStarted()) {
        if (!driver.StepUntil([] { return HasStageStarted() || NextButtonPoint(); }, LongestLoading)) {
            throw CommandError("the loading screen does not end");
        }
        // Asked again, because the wait may have ended with the stage started and no button to
        // tap.
        if (const auto point = NextButtonPoint()) {
            driver.Tap(*point);
        }
    }
}

void ListPopups(Driver& driver, Arguments&)
{
    Json::Array names;
    // The names come out sorted, as they are the keys of a map.
    for (const auto& [name, open] : driver.commands().popups) {
        names.emplace_back(name);
    }
    driver.Report(Json::Object{{"popups", names}});
}

// It ends when the popup has sprung in and takes presses.
void Open(Driver& driver, Arguments& arguments)
{
    const std::string name = arguments.Word();
    const auto found = driver.commands().popups.find(name);
    if (found == driver.commands().popups.end()) {
        // An unknown name is reported even before the game has loaded.
        throw CommandError(fmt::format("there is no popup class \"{}\"", name));
    }
    if (!GameScene::Instance()->IsLoadComplete()) {
        throw CommandError("the game has not started");
    }
    found->second(*PopupManager::Instance());
    driver.StepFor(SettleSeconds);
}

void SetLanguage(Driver& driver, Arguments& arguments)
{
    const std::string name = arguments.Word();
    // Turns an unreadable name into None, so the one test below rejects that and None itself.
    const Language language = ParseEnum<Language>(name).value_or(Language::None);
    if (language == Language::None) {
        throw CommandError(fmt::format("there is no language \"{}\"", name));
    }
    if (!driver.StepUntil([] { return GameScene::Instance()->IsLoadComplete(); }, LongestLoading)) {
        throw CommandError("the game has not started");
    }
    UserData::Instance().userSettingData.SetLanguage(language);
}

// A short cut: shows every button that waits for a mission.
void UnlockButtons(Driver&, Arguments&)
{
    if (!GameScene::Instance()->IsLoadComplete()) {
        throw CommandError("the game has not started");
    }
    UIManager& hud = *UIManager::Instance();
    for (HUDButton* button : hud.hudTransform->GetAllInChildren<HUDButton>()) {
        // Buttons without rows in this table are left as they are.
        if (GetTable<ShowButtonTable>().GroupSize(int(button->type)) > 0) {
            button->SetShowButtonState(ShowButtonState::Shown, HUDButton::NoEffect);
        }
    }
    hud.UpdateButtonLock();
}

std::string ClassOf(const PopupBase& popup)
{
    // The demangled name is allocated with malloc, hence std::free. The view below points into it,
    // so the result is copied out before it is released.
    const std::unique_ptr<char, void (*)(void*)> full(
        abi::__cxa_demangle(typeid(popup).name(), nullptr, nullptr, nullptr), std::free);
    const std::string_view name = full.get();
    // "fizz::PopupBase" becomes "PopupBase". Without a colon, npos + 1 wraps round to 0 and the
    // whole name stays.
    return std::string(name.substr(name.rfind(':') + 1));
}

void SetPopupField(Driver&, Json& state)
{
    Json::Array names;
    for (const Ref<PopupBase>& popup : PopupManager::Instance()->CurrentPopups()) {
        names.emplace_back(ClassOf(*popup));
    }
    state.Set("popups", names);
}

} // namespace

void AddScreenCommands(Commands& commands)
{
    commands.byName["start"] = Start;
    commands.byName["popups"] = ListPopups;
    commands.byName["open"] = Open;
    commands.byName["language"] = SetLanguage;
    commands.byName["unlock"] = UnlockButtons;
    commands.stateFields.push_back(SetPopupField);
}

} // namespace fizz::drive
