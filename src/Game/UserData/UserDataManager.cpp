#include "Game/UserData/UserDataManager.h"

#include "Game/Core/GameScene.h"
#include "Game/UserData/GameManager.h"

namespace fizz {
namespace {

constexpr float AutoSaveStartDelay = 5;
constexpr float AutoSaveCheckSeconds = 1;

} // namespace

void UserDataManager::RequestSave(SavePriority priority)
{
    const Ref<UserDataManager> manager = Instance();
    if (!manager) {
        return;
    }
    if (priority == SavePriority::Force) {
        manager->SaveImmediately();
    } else {
        manager->_debounce.Trigger();
    }
}

void UserDataManager::SaveImmediately()
{
    if (const Ref<GameScene> game = GameScene::Instance()) {
        game->StampRecentAccess();
    }
    GameManager::ForceSave();
    RestartTimers();
}

void UserDataManager::Awake()
{
    SceneSingleton::Awake();
    StartRoutine(AutoSaveProcess());
}

void UserDataManager::OnApplicationFocus(bool hasFocus)
{
    if (!hasFocus) {
        RestartTimers();
    }
}

void UserDataManager::OnApplicationPause(bool isPaused)
{
    if (isPaused) {
        RestartTimers();
    }
}

Routine UserDataManager::AutoSaveProcess()
{
    co_await WaitSeconds(AutoSaveStartDelay);
    _autoSave.Execute();
    while (true) {
        co_await WaitSeconds(AutoSaveCheckSeconds);
        if (_autoSave.CanExecute()) {
            SaveImmediately();
        }
    }
}

void UserDataManager::RestartTimers()
{
    _autoSave.Execute();
    _debounce.Cancel();
}

} // namespace fizz
