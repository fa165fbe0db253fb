#pragma once

#include "Game/Core/SceneSingleton.h"
#include "Game/Table/Enums.h"
#include "Game/UserData/AutoSave.h"
#include "Game/UserData/Debounce.h"

namespace fizz {

// Decides when the store goes to the disk: 3 s after the last of a burst of requests, and 30 s after the last flush.
// At focus loss, pause and quit the engine flushes, after every handler has had its say. A game that is ended on the
// spot leaves what was last flushed, so each flush stamps the time of last access too: the player was there then.
class UserDataManager : public SceneSingleton<UserDataManager> {
public:
    // Does nothing until the boot has made the manager.
    static void RequestSave(SavePriority priority = SavePriority::Debounce);

    void SaveImmediately();

private:
    static constexpr float AutoSaveInterval = 30;
    static constexpr float DebounceDelay = 3;

    void Awake() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool isPaused) override;

    Routine AutoSaveProcess();
    void RestartTimers();

    AutoSave _autoSave{AutoSaveInterval};
    Debounce _debounce{*this, DebounceDelay, [this] { SaveImmediately(); }};
};

} // namespace fizz
