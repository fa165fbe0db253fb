/*
 * Turns save requests, the periodic timer and the engine's call for a good copy into writes of the
 * store. The timed paths raise a due flag and meet in WriteOnceRewardsArrive, which writes at once
 * or leaves one routine waiting; WriteWhatIsDue then serves the flags that stand. SaveImmediately
 * passes by the wait and ends in RestartTimers, which begins the periods anew.
 */
#include "Game/UserData/UserDataManager.h"

#include "Engine/Storage/Store.h"
#include "Game/Core/GameUtil.h"
#include "Game/Core/PendingPayout.h"
#include "Game/Text/Popups.h"
#include "Game/UI/Popup/PopupManager.h"
#include "Game/UserData/GameManager.h"

#include <utility>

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
    GameManager::ForceSave();
    RestartTimers();
}

// Writes may have failed before the manager was made, at the start of the run.
void UserDataManager::Awake()
{
    SceneSingleton::Awake();
    if (Instance().Get() == this) {
        // Only the manager that became the instance takes this hook; another one would replace its
        // handler.
        Engine::Get().onGoodCopyDue = {this, &UserDataManager::RenewGoodCopyOnceRewardsArrive};
    }
    StartRoutine(AutoSaveProcess());
    if (Instance().Get() == this) {
        Engine::Get().store().writeFailureChanged.Connect(this, &UserDataManager::TellOfFailedWrites)();
    }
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
            SaveOnceRewardsArrive();
        }
    }
}

void UserDataManager::SaveOnceRewardsArrive()
{
    _isFlushDue = true;
    WriteOnceRewardsArrive();
}

void UserDataManager::RenewGoodCopyOnceRewardsArrive()
{
    _isGoodCopyDue = true;
    WriteOnceRewardsArrive();
}

void UserDataManager::WriteOnceRewardsArrive()
{
    if (!PendingPayout::IsAnyOwed()) {
        WriteWhatIsDue();
    } else if (!_rewardsWait.IsRunning()) {
        // One routine serves both flags, so a request that comes while it waits only raises its
        // own.
        _rewardsWait = StartRoutine(WaitForRewards());
    }
}

void UserDataManager::WriteWhatIsDue()
{
    // RestartTimers lowers this flag within the flush; the good copy's is lowered below by the
    // exchange.
    if (_isFlushDue) {
        SaveImmediately();
    }
    if (std::exchange(_isGoodCopyDue, false)) {
        Engine::Get().store().RenewGoodCopy();
    }
}

// One that never arrives is paid by the write all the same.
Routine UserDataManager::WaitForRewards()
{
    // The limit runs from the first request: a wait begun at 100 s ends by 110 s, also for a
    // request that joins at 108 s.
    const double giveUpAt = Engine::Get().clock().Time() + RewardPatience;
    co_await WaitUntil([giveUpAt] { return !PendingPayout::IsAnyOwed() || Engine::Get().clock().Time() >= giveUpAt; });
    WriteWhatIsDue();
}

std::string UserDataManager::WriteFailure()
{
    const Store& store = Engine::Get().store();
    return store.IsWriteHeld() ? GameUtil::GetDes(Text::NotSavedHeld) : store.WriteFailure();
}

void UserDataManager::TellOfFailedWrites()
{
    // The signal also comes when writes go well again, hence the question whether they fail now.
    if (const Ref<PopupManager> popups = PopupManager::Instance(); popups && Engine::Get().store().IsWriteFailing()) {
        popups->ShowSaveFailedPopup(WriteFailure());
    }
}

void UserDataManager::RestartTimers()
{
    _autoSave.Execute();
    // Called where a flush was just made or the engine makes one, so a pending timed write would
    // only repeat it.
    _debounce.Cancel();
    _isFlushDue = false;
    // A renewal of the good copy that is due still waits: no flush renews it.
    if (!_isGoodCopyDue) {
        _rewardsWait.Stop();
    }
}

} // namespace fizz
